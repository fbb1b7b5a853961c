#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"

namespace Engine {

/// Where a rendered glyph lies in the atlas.
struct AtlasGlyph {
    /// None for a glyph without ink.
    Ref<Texture> page;
    Rect texCoords;
    /// In pixels from the pen on the base line, with y down.
    Rect area;
};

/// The textures that hold every glyph drawn so far. When they are full the atlas starts afresh.
namespace GlyphAtlas {

/// A glyph is rendered at this many places between two whole pixels, so that letters keep their spacing at any size.
constexpr int kPlacesInPixel = 4;

/// The size that glyphs are rendered at when they are to appear `pixels` high. Large ones share a few sizes.
int RenderedSize(float pixels);
/// Valid until the next call. `place` says how many parts of `kPlacesInPixel` the pen stands right of a whole pixel.
const AtlasGlyph& Get(FontFace& face, char32_t character, int pixelSize, FontStyle style, int place = 0);
void Reset();
/// How often the atlas has started afresh. While it stays the same, every glyph once got is where it was.
int Generation();

}  // namespace GlyphAtlas
}  // namespace Engine
