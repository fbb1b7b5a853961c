#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/gui_enums.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// The rectangle less a margin of (left, top, right, bottom), with y down.
Rect Inset(const Rect& area, const Vector4& margin);

/// Turns pictures and texts into quads for both interface systems. Its own coordinates run right and down. It is a
/// small value: a moved or clipped painter is a copy, and the original stays as it was.
class Painter {
public:
    /// `toScreen` leads to pixels from the top left of the screen.
    explicit Painter(DrawList& list, const Matrix4& toScreen = {}) : list(&list), toScreen(toScreen) {}

    const Matrix4& ToScreen() const { return toScreen; }
    [[nodiscard]] Painter WithMatrix(const Matrix4& value) const;
    /// Puts the corners of upright pictures on whole pixels.
    [[nodiscard]] Painter Snapped(bool value) const;
    [[nodiscard]] Painter Clipped(const Rect& area) const;
    /// Draws only within the areas, which must not overlap.
    [[nodiscard]] Painter Clipped(std::span<const Rect> areas) const;
    /// Whether the clip lets this pixel through.
    bool Reaches(Vector2 screenPoint) const;

    /// The quad's corners are filled in.
    void DrawPicture(const Rect& area, DrawQuad quad) const;
    /// `aspect` is width over height; 0 takes the texture's.
    void DrawFitted(const Rect& area, DrawQuad quad, ImageScaleMode mode, float aspect = 0) const;
    /// Stretches only the middle; `border` is (left, top, right, bottom) in texture pixels.
    void DrawFrame(const Rect& area, DrawQuad quad, const Vector4& border) const;
    void DrawText(const TextBlock& text, const Color& color, Vector2 offset = {}) const;
    /// Adds to `quads` what `DrawText` draws, unclipped, for `DrawQuads` to draw as often as the text stays the same.
    void TextQuads(const TextBlock& text, const Color& color, Vector2 offset, std::vector<DrawQuad>& quads) const;
    void DrawQuads(std::span<const DrawQuad> quads) const;
    /// The same, given the bounds of each quad's corners.
    void DrawQuads(std::span<const DrawQuad> quads, std::span<const Rect> bounds) const;
    /// The same for quads that are drawn as they are time after time, whose clipping `last` follows.
    void DrawQuads(std::span<const DrawQuad> quads, std::span<const Rect> bounds, DrawList::ClippedRun& last) const;
    /// Adds to `quads` what `DrawFrame` draws, unclipped, for `DrawQuads` to draw as often as the frame stays the same.
    void FrameQuads(const Rect& area, DrawQuad quad, const Vector4& border, std::vector<DrawQuad>& quads) const;
    bool IsSnapped() const { return snap; }
    void Fill(const Rect& area, const Color& color) const;

private:
    Rect ScreenBounds(const Rect& area) const;
    bool IsUpright() const;
    void Emit(const DrawQuad& quad) const;
    void EmitEach(std::span<const DrawQuad> quads) const;
    /// The same, given the bounds of each quad's corners.
    void EmitEach(std::span<const DrawQuad> quads, std::span<const Rect> bounds) const;
    template <class Sink>
    void PlacePicture(const Rect& area, DrawQuad quad, Sink&& sink) const;
    template <class Sink>
    void PlaceFrame(const Rect& area, DrawQuad quad, const Vector4& border, Sink&& sink) const;
    template <class Sink>
    void LayGlyphs(const TextBlock& text, const Color& color, Vector2 offset, Sink&& sink) const;

    /// The clip's screen rectangles, none when the painter is not clipped.
    std::span<const Rect> Region() const {
        return pieces ? std::span<const Rect>(*pieces) : std::span<const Rect>(&piece, pieceCount > 0 ? 1 : 0);
    }

    DrawList* list;
    Matrix4 toScreen;
    /// Screen rectangles; a painter that is not clipped draws everywhere. The common clip of one rectangle is kept in
    /// the painter, a clip of more is shared by its copies.
    bool clipped = false;
    int pieceCount = 0;
    Rect piece;
    std::shared_ptr<const std::vector<Rect>> pieces;
    bool snap = false;
};

}  // namespace Engine
