#pragma once

#include "engine/gui/gui_enums.h"

namespace Engine {

/// A glyph's coverage, one byte a pixel, the top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the base line to the top left corner, with y down.
    Vector2 offset;
    std::vector<std::uint8_t> coverage;
};

/// The outlines of one font file. Measures are unhinted and in ems, so they scale with the size. Bold and italic are
/// derived from the regular outlines.
class FontFace {
public:
    /// Throws unless the bytes are a scalable font.
    explicit FontFace(std::string bytes);
    ~FontFace();

    /// DejaVu Sans. Where that is not installed there is one warning, and a face that measures but draws nothing.
    static FontFace& Default();

    bool Has(char32_t character) { return MetricsOf(character).index != 0; }
    float Advance(char32_t character, FontStyle style);
    float Ascent() const { return ascent; }
    float LineHeight() const { return lineHeight; }
    /// The glyph with its pen `shift` pixels right of a whole pixel, from 0 to 1.
    GlyphBitmap Rasterize(char32_t character, int pixelSize, FontStyle style, float shift = 0);

    /// Never given to two faces.
    int Serial() const { return serial; }

private:
    struct Outlines;
    struct Metrics {
        unsigned index = 0;
        float advance = -1;
    };

    FontFace();
    const Metrics& MetricsOf(char32_t character);
    Metrics ReadMetrics(char32_t character) const;

    std::unique_ptr<Outlines> outlines;
    std::array<Metrics, 256> latinMetrics;
    std::unordered_map<char32_t, Metrics> otherMetrics;
    float ascent = 0.9f;
    float lineHeight = 1.2f;
    int serial;
};

}  // namespace Engine
