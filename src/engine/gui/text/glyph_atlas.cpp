/*
 * Keeps rendered glyphs in texture pages and remembers where each one lies. Get looks a glyph up
 * by face, character, size, style and place in the pixel; on a miss it has the face render it and
 * stores the bitmap on the current shelf. A full shelf leads to a new one above it, a full page to
 * a new page, and a full set of pages to a reset. All of this is one shared state, and the
 * generation counter tells holders of glyphs when their positions are out of date.
 */
#include "engine/gui/text/glyph_atlas.h"

#include "engine/gui/text/font_face.h"
#include "engine/render/texture.h"

namespace Engine::GlyphAtlas {
namespace {

constexpr int kPageSize = 512;
constexpr int kMaxPages = 16;
/// Keeps filtering from picking up a neighbour.
constexpr int kGap = 1;
constexpr int kLargestExactSize = 64;
constexpr int kLargeSizeStep = 32;
constexpr int kLargestSize = 256;

/// Glyphs are set side by side on shelves, from the bottom of the newest page up.
struct Atlas {
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    Ref<Texture> page;
    int pageCount = 0;
    int x = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

Atlas atlas;
int generation = 0;

void StartPage() {
    // Reset sets the page count back to 0, so the page made below becomes the first of the new
    // atlas.
    if (atlas.pageCount == kMaxPages) {
        Reset();
    }
    // The page starts as transparent white, so filtering at a glyph's edge blends only the alpha
    // and never darkens the colour.
    atlas.page = Make<Texture>(kPageSize, kPageSize, Color(1, 1, 1, 0));
    atlas.page->wrap = TextureWrap::Clamp;
    ++atlas.pageCount;
    atlas.x = atlas.shelfY = kGap;
    atlas.shelfHeight = 0;
}

void MakeRoom(int width, int height) {
    // The shelf is closed first, since that raises `shelfY` and may in turn leave no height on the
    // page.
    if (atlas.x + width + kGap > kPageSize) {
        atlas.x = kGap;
        atlas.shelfY += std::exchange(atlas.shelfHeight, 0) + kGap;
    }
    if (!atlas.page || atlas.shelfY + height + kGap > kPageSize) {
        StartPage();
    }
    atlas.shelfHeight = Math::Max(atlas.shelfHeight, height);
}

// Coverage has its top row first and the texture its bottom row, so rows are taken from the end:
// A, B, C become C, B, A. The order within a row stays.
std::vector<Pixel> BottomUp(const GlyphBitmap& bitmap) {
    std::vector<Pixel> pixels;
    for (auto end = bitmap.coverage.end(); end != bitmap.coverage.begin(); end -= bitmap.width) {
        std::transform(end - bitmap.width, end, std::back_inserter(pixels), [](std::uint8_t coverage) {
            return Pixel{255, 255, 255, coverage};
        });
    }
    return pixels;
}

AtlasGlyph Store(const GlyphBitmap& bitmap) {
    // A glyph without ink, or too large for a page with a gap on both sides, gets an entry without
    // a page. Get remembers it as well, so it is not rendered again.
    if (bitmap.coverage.empty() || Math::Max(bitmap.width, bitmap.height) + 2 * kGap > kPageSize) {
        return {};
    }
    MakeRoom(bitmap.width, bitmap.height);
    atlas.page->SetBlock(atlas.x, atlas.shelfY, bitmap.width, BottomUp(bitmap));

    const Vector2 corner(static_cast<float>(atlas.x), static_cast<float>(atlas.shelfY));
    const Vector2 size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    atlas.x += bitmap.width + kGap;
    return {atlas.page, Rect(corner / kPageSize, size / kPageSize), Rect(bitmap.offset, size)};
}

std::uint64_t KeyOf(const FontFace& face, char32_t character, int pixelSize, FontStyle style, int place) {
    static_assert(kPlacesInPixel <= 4 && kLargestSize < 512);
    // 21 bits of the character, 2 of the style, 2 of the place and 9 of the size, then the face.
    const auto look = static_cast<std::uint64_t>(pixelSize << 4 | place << 2 | (static_cast<int>(style) & 3));
    return static_cast<std::uint64_t>(face.Serial()) << 34 | look << 21 | character;
}

}  // namespace

int RenderedSize(float pixels) {
    const int size = Math::Clamp(RoundToInt(pixels), 1, kLargestSize);
    // Sizes up to 64 are kept; larger ones round up to a multiple of 32, so 65 and 90 both give
    // 96. Rounding up means glyphs are shrunk to fit, not enlarged.
    return size <= kLargestExactSize ? size : (size + kLargeSizeStep - 1) / kLargeSizeStep * kLargeSizeStep;
}

const AtlasGlyph& Get(FontFace& face, char32_t character, int pixelSize, FontStyle style, int place) {
    const std::uint64_t key = KeyOf(face, character, pixelSize, style, place);
    if (const auto known = atlas.glyphs.find(key); known != atlas.glyphs.end()) {
        return known->second;
    }
    const float shift = static_cast<float>(place) / kPlacesInPixel;
    // Storing may reset the atlas and empty the map, so the glyph is held by value and entered
    // only afterwards.
    const AtlasGlyph glyph = Store(face.Rasterize(character, pixelSize, style, shift));
    return atlas.glyphs[key] = glyph;
}

void Reset() {
    atlas = Atlas();
    ++generation;
}

int Generation() {
    return generation;
}

}  // namespace Engine::GlyphAtlas
