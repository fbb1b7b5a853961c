/*
 * Fills a widget's rectangle with text, its own or that of a text input given through ShowInput.
 * Paint looks for the input first and leaves all drawing to it. Without one it lays its own text
 * out anew on each call and hands the finished block to the painter, so a change to the stored
 * fields shows at the next paint.
 */
#include "engine/gui/retained/text_widget.h"

#include "engine/gui/painter.h"
#include "engine/gui/retained/text_input_widget.h"
#include "engine/gui/text/text_block.h"

namespace Engine {

QARN_CLASS(TextWidget, Widget) {
    QARN_STORED(text, font, fontSize, fontStyle, alignment, wrap, truncate);
    QARN_HOLDS(input);
    QARN_MEANS(
        text,
        "The text drawn in the widget's rectangle; a text input on the same widget draws its own text in its place.");
    QARN_MEANS(font, "The font the text is drawn in.");
    QARN_MEANS(fontSize, "The size of the letters, in pixels.");
    QARN_MEANS(fontStyle, "Whether the text is drawn normal, bold, italic or both.");
    QARN_MEANS(alignment, "Where in the rectangle the text stands: left, middle or right, and top, middle or bottom.");
    QARN_MEANS(wrap, "Lines too long for the rectangle break onto the next line; off, they run on.");
    QARN_MEANS(truncate, "Lines that fall below the rectangle are left out, though never the first.");
}

void TextWidget::ShowInput(Ref<TextInputWidget> value) {
    input = value;
}

void TextWidget::Paint(const Painter& painter, const Rect& area, const Color& paint) {
    if (input) {
        input->PaintText(painter, area, paint);
    } else if (!text.empty()) {
        // An empty text never gets here, so no block is built for a widget with nothing to show.
        TextBlock block(text, Face(), area, alignment, wrap);
        if (truncate) {
            block.Truncate(area.height);
        }
        painter.DrawText(block, paint);
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
