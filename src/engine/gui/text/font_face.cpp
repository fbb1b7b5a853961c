/*
 * Reads a font through FreeType, measures its characters in ems and renders single glyphs to
 * coverage bitmaps. Metrics are read once per character and cached, while bitmaps are made anew on
 * each call. A face without outlines still measures, with a fixed advance, but renders nothing.
 * The default face is searched for in the system's font folders at its first use.
 */
#include "engine/gui/text/font_face.h"

#include <ft2build.h>

#include <cstdlib>
#include <filesystem>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

constexpr const char* kDefaultFontFile = "DejaVuSans.ttf";
/// In ems.
constexpr float kBoldGrowth = 0.05f;
constexpr float kAdvanceWithoutOutlines = 0.6f;
/// 16.16 fixed point.
constexpr FT_Matrix kItalicShear = {0x10000, 0x3600, 0, 0x10000};
/// A damaged font may claim a glyph of any size.
constexpr FT_Pos kLargestGlyph = 1024 * 64;

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}

bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}

// Counts from 1 and hands out each number once, so caches can tell faces apart even after one has
// been destroyed.
int NextSerial() {
    static int last = 0;
    return ++last;
}

/// The contents of a file in the system's font folders; empty when there is none.
std::string ReadSystemFont(const char* name) {
    namespace fs = std::filesystem;
    const char* configured = std::getenv("XDG_DATA_DIRS");
    // The configured folders come before the two usual ones, so a font found there wins. An unset
    // variable leaves an empty entry, which is skipped.
    for (auto folder : Text::Split(std::string(configured ? configured : "") + ":/usr/local/share:/usr/share", ':')) {
        if (folder.empty()) {
            continue;
        }
        // With an error code, a folder that is missing or cannot be listed ends its own loop
        // instead of throwing, and the search goes on with the next folder.
        std::error_code error;
        fs::recursive_directory_iterator entry(fs::path(folder) / "fonts", error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().filename() == name) {
                // One that cannot be read, or is past the limit of a game's files, counts as none.
                try {
                    return Files::Read(entry->path(), Limits().gameFileBytes);
                } catch (const Error&) {
                    return "";
                }
            }
        }
    }
    return "";
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    GlyphBitmap copy;
    copy.width = static_cast<int>(slot.bitmap.width);
    copy.height = static_cast<int>(slot.bitmap.rows);
    // FreeType counts the top upwards from the base line, so it is negated for y down: a top of 12
    // becomes an offset of -12.
    copy.offset = Vector2(static_cast<float>(slot.bitmap_left), static_cast<float>(-slot.bitmap_top));
    for (std::ptrdiff_t row = 0; row < copy.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so each row is copied by
        // itself without its padding.
        const unsigned char* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), first, first + copy.width);
    }
    return copy;
}

}  // namespace

/// Each face has a library of its own, so nothing depends on the order in which they go.
struct FontFace::Outlines {
    // FreeType reads the font from this memory without copying it, so it must stay unchanged and
    // in place as long as the face is in use.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the face opened from it. The body runs before the members are
    // destroyed, so `bytes` still exists at that point.
    ~Outlines() { FT_Done_FreeType(library); }

    float InEms(FT_Long units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
};

FontFace::FontFace() : serial(NextSerial()) {}

FontFace::FontFace(std::string bytes) : outlines(std::make_unique<Outlines>()), serial(NextSerial()) {
    // The bytes move to their final home before their address is taken; a pointer into the
    // parameter could go stale, as short strings are stored inside the string object.
    outlines->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(outlines->bytes.data());
    const auto size = static_cast<FT_Long>(outlines->bytes.size());
    // The tests run in order, each needing the one before it. A zero `units_per_EM` is refused
    // because InEms divides by it. When this throws, the finished `outlines` member is still
    // destroyed, which frees the library.
    if (FT_Init_FreeType(&outlines->library) != 0 ||
        FT_New_Memory_Face(outlines->library, data, size, 0, &outlines->face) != 0 || !FT_IS_SCALABLE(outlines->face) ||
        outlines->face->units_per_EM == 0) {
        throw Error("It is not a scalable font");
    }
    ascent = outlines->InEms(outlines->face->ascender);
    lineHeight = outlines->InEms(outlines->face->height);
}

FontFace::~FontFace() = default;

FontFace& FontFace::Default() {
    // The static is built once, by the first caller, so the search and its warning happen once
    // too. The lambda's result is constructed in place, as a FontFace can be neither copied nor
    // moved.
    static FontFace face = [] {
        try {
            return FontFace(ReadSystemFont(kDefaultFontFile));
        } catch (const Error&) {
            LogWarning(std::string("The default font, ") + kDefaultFontFile + ", is not installed");
            return FontFace();
        }
    }();
    return face;
}

float FontFace::Advance(char32_t character, FontStyle style) {
    const float advance = MetricsOf(character).advance;
    // Bold widens the advance by what it adds to the outline, so 0.6 em becomes 0.65. Characters
    // with no advance, such as combining marks, keep none and stay over their neighbour.
    return IsBold(style) && advance > 0 ? advance + kBoldGrowth : advance;
}

GlyphBitmap FontFace::Rasterize(char32_t character, int pixelSize, FontStyle style, float shift) {
    if (!outlines || character <= U' ') {
        return {};
    }
    FT_Face face = outlines->face;
    // A width of 0 means the same as the height. Light hinting moves outlines only vertically,
    // which suits the unhinted advances.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, MetricsOf(character).index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    // The metrics are in 64ths of a pixel, so the limit is 1024 pixels either way. It is checked
    // before rendering, which is what would allocate the bitmap.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE ||
        std::max(slot->metrics.width, slot->metrics.height) > kLargestGlyph) {
        return {};
    }
    if (IsBold(style)) {
        // The strength is in 64ths of a pixel: at size 20 it is 0.05 * 64 * 20 = 64, one pixel.
        // Only the width grows, to match Advance.
        FT_Outline_EmboldenXY(&slot->outline, RoundToInt(kBoldGrowth * 64 * static_cast<float>(pixelSize)), 0);
    }
    if (IsItalic(style)) {
        FT_Outline_Transform(&slot->outline, &kItalicShear);
    }
    // Moving the outline before it is rendered gives a true position between pixels; a shift of
    // 0.25 is 16 units.
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * 64), 0);
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 ? CopyBitmap(*slot) : GlyphBitmap();
}

const FontFace::Metrics& FontFace::MetricsOf(char32_t character) {
    // A character not met before gets an entry whose advance of -1 marks it as unread. References
    // into either table survive later insertions.
    Metrics& metrics = character < latinMetrics.size() ? latinMetrics[character] : otherMetrics[character];
    if (metrics.advance < 0) {
        metrics = ReadMetrics(character);
    }
    return metrics;
}

FontFace::Metrics FontFace::ReadMetrics(char32_t character) const {
    if (!outlines) {
        return {0, kAdvanceWithoutOutlines};
    }
    const FT_UInt index = FT_Get_Char_Index(outlines->face, character);
    FT_Fixed advance = 0;
    // Unscaled, the advance comes in font units. If the call fails it stays 0.
    FT_Get_Advance(outlines->face, index, FT_LOAD_NO_SCALE, &advance);
    // A negative advance is raised to 0, or the cache would take it for unread and read it again
    // every time. A character the font lacks has index 0, whose advance is still used.
    return {index, Math::Max(0.0f, outlines->InEms(advance))};
}

}  // namespace Engine
