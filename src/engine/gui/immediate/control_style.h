#pragma once

#include "engine/gui/text/typeface.h"
#include "engine/render/fwd.h"

namespace Engine {

class PictureKey;

/// How an immediate-mode control looks. A new one is the empty style: white text and no frame.
class ControlStyle : public Managed {
    QARN_DECLARE(ControlStyle);

public:
    /// What a skin finds one of its custom styles by.
    std::string name;

    Ref<Texture> background;
    /// Under the pointer; while pressed or typed into; for a toggle that is on. None keeps the plainer look.
    Ref<Texture> hoverBackground;
    Ref<Texture> activeBackground;
    Ref<Texture> onBackground;
    /// The edges of the backgrounds that do not stretch: left, top, right, bottom.
    Vector4 border;
    /// Between the control's edges and its text, in the same order.
    Vector4 padding;
    /// 0 takes the size that the control is given.
    float fixedWidth = 0;
    float fixedHeight = 0;

    Color textColor = Color::White();
    /// None takes the skin's.
    Ref<Font> font;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    Ref<ControlStyle> Clone();
    /// Whether every field holds the same as in `other`; floats and colours by their bits.
    bool SameAs(const ControlStyle& other) const;
    /// Adds to a picture's key what a frame or a text drawn in the style reads outside a control: every stored field
    /// but the name and the backgrounds of a control under the pointer, pressed or on, and the size of the background.
    /// A style that is none adds only that.
    static void AddLook(PictureKey& key, const Ref<ControlStyle>& style);

    /// With the current skin's font where the style has none.
    Typeface Face() const;
    /// The size of a control that shows the text unwrapped, padding included.
    Vector2 Measure(std::string_view text) const;
};

}  // namespace Engine
