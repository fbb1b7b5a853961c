/*
 * Measures text for layout: a line's width is the sum of its characters' advances, and the height
 * is a number of whole lines. A cell given to SetFixedPitch holds for every Typeface in the
 * program and replaces the fonts' own advances and line heights until it is cleared.
 */
#include "engine/gui/text/typeface.h"

#include "engine/gui/text/font.h"
#include "engine/gui/text/font_face.h"

namespace Engine {
namespace {

constexpr float kFixedPitchSize = 20;
constexpr float kBlanksPerTab = 4;

std::optional<Vector2> fixedPitch;

FontFace& OwnFace(const Typeface& typeface) {
    return typeface.font ? typeface.font->Face() : FontFace::Default();
}

}  // namespace

void SetFixedPitch(std::optional<Vector2> cell) {
    fixedPitch = cell;
}

std::optional<Vector2> FixedPitch() {
    return fixedPitch;
}

Vector2 Typeface::Measure(std::string_view text) const {
    float widest = 0;
    float width = 0;
    float lines = 1;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Utf8::Next(text, position);
        if (character == U'\n') {
            width = 0;
            ++lines;
        }
        // A line feed has an advance of 0, so the line it opens starts at exactly 0.
        width += Advance(character);
        widest = Math::Max(widest, width);
    }
    return {widest, lines * LineHeight()};
}

float Typeface::Advance(char32_t character) const {
    // Control characters are settled before the fixed pitch, so a tab is four blanks in both
    // modes. With a cell 10 wide, a tab at size 40 measures 4 * 10 * 40 / 20 = 80.
    if (character < U' ') {
        return character == U'\t' ? kBlanksPerTab * Advance(U' ') : 0;
    }
    if (fixedPitch) {
        return fixedPitch->x * PixelSize() / kFixedPitchSize;
    }
    return FaceFor(character).Advance(character, style) * PixelSize();
}

float Typeface::LineHeight() const {
    return fixedPitch ? fixedPitch->y * PixelSize() / kFixedPitchSize
                      : Math::Ceil(OwnFace(*this).LineHeight() * PixelSize());
}

float Typeface::Ascent() const {
    return OwnFace(*this).Ascent() * PixelSize();
}

FontFace& Typeface::FaceFor(char32_t character) const {
    return font && font->Face().Has(character) ? font->Face() : FontFace::Default();
}

}  // namespace Engine
