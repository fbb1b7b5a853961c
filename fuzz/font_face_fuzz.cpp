// Reads any bytes as a font file and measures and draws a few characters from it in each style, which may be refused
// but must not go wrong. A glyph that is drawn holds a byte for each of its pixels and is no larger than a page.

#include "engine/gui/text/font_face.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Engine;
    constexpr int kLargestSide = 4096;
    try {
        FontFace face(std::string(reinterpret_cast<const char*>(bytes), size));
        for (const char32_t character : {U'A', U'g', U'\u00e9', U'\u4e2d', U'\U0001F600'}) {
            for (const FontStyle style :
                 {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldItalic}) {
                face.Has(character);
                face.Advance(character, style);
                for (const int pixelSize : {12, 300}) {
                    const GlyphBitmap glyph = face.Rasterize(character, pixelSize, style, 0.5f);
                    if (glyph.width < 0 || glyph.height < 0 || glyph.width > kLargestSide ||
                        glyph.height > kLargestSide ||
                        glyph.coverage.size() != static_cast<std::size_t>(glyph.width) * glyph.height) {
                        __builtin_trap();
                    }
                }
            }
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error);
    }
    return 0;
}
