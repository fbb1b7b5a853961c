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
    /// Prepares to measure runs of `text` that start at `start` and end at `end` at the latest. The text must stay as
    /// it is while its runs are measured.
    void Prepare(const std::u32string& text, int start, int end);
    /// The size of the prepared characters from the start up to and including `end`, behind a blank when `blank`.
    Vector2 Measure(int end, bool blank);
    /// The last position up to `end` at which the prepared run still `fits`: the run's end when it fits whole, else as
    /// if tried from `end` backwards, the start - 1 when no run fits and `end` itself when it lies before the start.
    int LastFitting(int end, bool blank, FunctionRef<bool(float)> fits);
    /// Whether a longer prepared run is never narrower, which lets a search stop at the first run that is too wide.
    bool Grows() const { return grows; }
    /// The size of a text of its own, on one line.
    Vector2 Measure(std::u32string_view text);

private:
    float Advance(char32_t character);
    Vector2 Boxed(float width) const;
    /// Whether every advance of the prepared characters is a number of at least 0, and no sum or padding so large that
    /// boxing it could overflow. Worked out once for the runs of a segment, which all end where it ends.
    bool CheckGrowth();

    Ref<Font> fallbackFont;
    StyleBox box;
    Engine::Typeface face;
    std::array<float, 128> ascii;
    std::unordered_map<char32_t, float> others;
    float lineHeight = 0;
    float blankWidth = 0;
    int faceChanges = 0;
    const std::u32string* prepared = nullptr;
    int preparedStart = 0;
    int preparedEnd = -1;
    bool grows = false;
    /// The sums of the advances from the start, as far as they were needed.
    std::vector<float> sums;
    const std::u32string* checkedText = nullptr;
    int checkedFrom = 0;
    int checkedEnd = -1;
    int checkedFaceChanges = -1;
    bool checkedGrowth = false;
};

}  // namespace QarnFramework
