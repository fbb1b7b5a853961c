#pragma once

#include "engine/gui/text/typeface.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

/// Measures unwrapped runs of one line in the format of the segment being laid out. Advances are kept per character
/// while the typeface stays the same, and the advances of the current segment are summed once, so that shortening a
/// run while it is wrapped costs nothing more.
class TextMeasure {
public:
    /// The immediate-mode label style's size rules: its padding and fixed sizes.
    struct StyleBox {
        Vector4 padding;
        float fixedWidth = 0;
        float fixedHeight = 0;
    };

    TextMeasure(Ref<Font> fallbackFont, StyleBox box);

    /// The format of the next runs. A format without a font takes the fallback font.
    void SetFormat(const TextFormat& format);
    /// Sums the advances of `text` from `start` up to and including `end`.
    void Prepare(const std::u32string& text, int start, int end);
    /// The size of the prepared characters from the start up to and including `end`, behind a blank when `blank`.
    Vector2 Measure(int end, bool blank) const;
    /// The size of a text of its own, on one line.
    Vector2 Measure(std::u32string_view text);

private:
    float Advance(char32_t character);
    Vector2 Boxed(float width) const;

    Ref<Font> fallbackFont;
    StyleBox box;
    Engine::Typeface face;
    std::array<float, 128> ascii;
    std::unordered_map<char32_t, float> others;
    float lineHeight = 0;
    float blankWidth = 0;
    int preparedStart = 0;
    std::vector<float> sums;
};

}  // namespace QarnFramework
