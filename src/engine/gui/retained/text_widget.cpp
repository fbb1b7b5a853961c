#include "engine/gui/retained/text_widget.h"

#include "engine/gui/painter.h"
#include "engine/gui/retained/text_input_widget.h"
#include "engine/gui/text/text_block.h"

namespace Engine {

QARN_CLASS(TextWidget, Widget) {
    QARN_STORED(text, font, fontSize, fontStyle, alignment, wrap, truncate);
    QARN_HOLDS(input);
}

void TextWidget::ShowInput(Ref<TextInputWidget> value) {
    input = value;
}

void TextWidget::Paint(const Painter& painter, const Rect& area, const Color& paint) {
    if (input) {
        input->PaintText(painter, area, paint);
    } else if (!text.empty()) {
        TextBlock block(text, Face(), area, alignment, wrap);
        if (truncate) {
            block.Truncate(area.height);
        }
        painter.DrawText(block, paint);
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
