#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/gui_enums.h"

namespace Engine {

/// A font at a size and in a style: the measure of both interface systems. There is no kerning, so the width of a line
/// is the sum of its characters' advances, and a layout can add them up as it goes.
struct Typeface {
    static constexpr int kDefaultSize = 14;

    Ref<Font> font;
    /// 0 or less is `kDefaultSize`.
    int size = 0;
    FontStyle style = FontStyle::Normal;

    /// The widest line by all lines; only a line feed ends a line. An empty text is one line high.
    Vector2 Measure(std::string_view text) const;
    float Advance(char32_t character) const;
    float LineHeight() const;
    /// From the top of a line to its base line.
    float Ascent() const;

    float PixelSize() const { return static_cast<float>(size > 0 ? size : kDefaultSize); }
    /// The face that draws the character: the default one for what the font lacks.
    FontFace& FaceFor(char32_t character) const;

    QARN_TRACED(font);
};

/// Makes every character measure `cell` at size 20, and in proportion at other sizes, whatever the font and style.
/// None goes back to the fonts' own measures.
void SetFixedPitch(std::optional<Vector2> cell);
std::optional<Vector2> FixedPitch();

}  // namespace Engine
