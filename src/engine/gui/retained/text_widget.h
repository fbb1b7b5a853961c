#pragma once

#include "engine/gui/retained/widget.h"
#include "engine/gui/text/typeface.h"

namespace Engine {

class TextWidget : public Widget {
    QARN_DECLARE(TextWidget);

public:
    std::string text;
    Ref<Font> font;
    int fontSize = Typeface::kDefaultSize;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Without these the text overflows its rectangle, sideways and vertically.
    bool wrap = true;
    bool truncate = false;

    Typeface Face() const { return {font, fontSize, fontStyle}; }

    /// Lets a text input draw its text and caret in this widget's place.
    void ShowInput(Ref<TextInputWidget> value);

    void Paint(const Painter& painter, const Rect& area, const Color& paint) override;

private:
    Ref<TextInputWidget> input;
};

}  // namespace Engine
