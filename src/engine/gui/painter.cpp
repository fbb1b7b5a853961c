/*
 * Places pictures, frames and texts as quads in screen pixels and hands them to the draw list
 * within the clip. The placing templates work out the corners and pass each quad to a sink, which
 * either emits it at once or collects it unclipped for a later `DrawQuads`. Clips are stored in
 * screen pixels, so changing the matrix afterwards does not move them. A run of quads under a
 * single clip rectangle goes to the list in one call; otherwise quads go one by one through `Emit`
 * when a clip is set.
 */
#include "engine/gui/painter.h"

#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/text_block.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Halves go up, also below zero: 2.5 becomes 3 and -0.5 becomes 0.
Vector2 Rounded(Vector2 point) {
    return {Math::Floor(point.x + 0.5f), Math::Floor(point.y + 0.5f)};
}

/// Where a glyph's pen stands on the screen: the parts of `GlyphAtlas::kPlacesInPixel` right of a whole pixel that its
/// glyph is rendered for, and how far the glyph moves so that its pixels lie on the screen's.
struct PenPlace {
    int part = 0;
    float offset = 0;

    // With four places in a pixel, x = 10.3 rounds to 41 quarters: whole pixel 10, part 1, offset
    // -0.3. At x = 10.9 it rounds to 44 quarters, so the glyph moves on to pixel 11 with part 0
    // and offset 0.1. Rounding the whole pixel down rather than towards zero keeps the part from
    // being negative left of the screen's edge.
    static PenPlace Of(float x) {
        const int parts = RoundToInt(x * GlyphAtlas::kPlacesInPixel);
        const int whole = FloorToInt(static_cast<double>(parts) / GlyphAtlas::kPlacesInPixel);
        return {parts - whole * GlyphAtlas::kPlacesInPixel, static_cast<float>(whole) - x};
    }
};

/// What the matrix's own product with a point gives, to the bit: the same sums in the same order, but in line, since
/// every glyph of every text drawn in a frame takes four of them.
inline Vector2 PointOf(const Matrix4& matrix, Vector2 point) {
    const Vector4 result =
        matrix.columns[0] * point.x + matrix.columns[1] * point.y + matrix.columns[2] * 0.0f + matrix.columns[3] * 1.0f;
    return result.w == 0 ? result.XY() : (result.XYZ() / result.w).XY();
}

inline std::array<Vector2, 4> CornersOf(const Rect& area, const Matrix4& matrix) {
    return {PointOf(matrix, area.Position()), PointOf(matrix, Vector2(area.XMax(), area.y)),
            PointOf(matrix, area.Max()), PointOf(matrix, Vector2(area.x, area.YMax()))};
}

/// The four cuts through a length that has two borders, which shrink where they would not fit.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
    // Borders of 12 and 8 in a length of 10 give a fit of 0.5 and cuts at 0, 6, 6 and 10, so the
    // middle is empty and the borders keep their proportion. Without borders the fit is 0, which
    // avoids dividing by zero.
    const float borders = first + last;
    const float fit = borders > 0 ? Math::Clamp01(length / borders) : 0;
    return {start, start + first * fit, start + length - last * fit, start + length};
}

/// The middle part of a rectangle, as a share of each side.
Rect Middle(const Rect& area, Vector2 share) {
    const Vector2 size = Vector2::Scale(area.Size(), share);
    return {area.Center() - size / 2, size};
}

}  // namespace

// Nothing is clamped: margins of 6 and 6 in a width of 10 leave a width of -2.
Rect Inset(const Rect& area, const Vector4& margin) {
    return {area.x + margin.x, area.y + margin.y, area.width - margin.x - margin.z, area.height - margin.y - margin.w};
}

Painter Painter::WithMatrix(const Matrix4& value) const {
    Painter moved = *this;
    moved.toScreen = value;
    return moved;
}

Painter Painter::Snapped(bool value) const {
    Painter snapped = *this;
    snapped.snap = value;
    return snapped;
}

Painter Painter::Clipped(const Rect& area) const {
    return Clipped(std::span(&area, 1));
}

Painter Painter::Clipped(std::span<const Rect> areas) const {
    // Most clips are one rectangle within one, so the first piece is kept aside and a list made only for a second.
    Painter result = *this;
    // From here on, no pieces means that nothing is drawn, unlike a painter that was never
    // clipped.
    result.clipped = true;
    result.pieceCount = 0;
    // The copy may share the old list, and `Region` prefers a list over the single piece, so it
    // has to go.
    result.pieces = {};
    std::vector<Rect> more;
    const auto add = [&](const Rect& found) {
        if (result.pieceCount++ == 0) {
            result.piece = found;
            return;
        }
        // The second find moves the first one into the list as well, since the list alone stands
        // for the region once it exists.
        if (more.empty()) {
            more.push_back(result.piece);
        }
        more.push_back(found);
    };
    // This is the region of the original painter, which resetting `result` leaves untouched.
    const std::span<const Rect> region = Region();
    for (const Rect& area : areas) {
        // An area without a positive width and height becomes an empty rectangle, and is not
        // turned into bounds by its corners.
        const Rect bounds = area.width > 0 && area.height > 0 ? ScreenBounds(area) : Rect();
        if (!clipped) {
            add(bounds);
            continue;
        }
        for (const Rect& outer : region) {
            if (outer.Overlaps(bounds)) {
                add(Rect::Intersection(outer, bounds));
            }
        }
    }
    if (!more.empty()) {
        result.pieces = std::make_shared<const std::vector<Rect>>(std::move(more));
    }
    return result;
}

bool Painter::Reaches(Vector2 screenPoint) const {
    return !clipped || std::ranges::any_of(Region(), [&](const Rect& each) { return each.Contains(screenPoint); });
}

template <class Sink>
void Painter::PlacePicture(const Rect& area, DrawQuad quad, Sink&& sink) const {
    // Only a zero size is dropped. A negative width or height is still placed, with its corners in
    // mirrored order.
    if (area.width == 0 || area.height == 0) {
        return;
    }
    quad.corners = CornersOf(area, toScreen);
    // Pictures that share an edge round it to the same pixel and so stay joined. Rounding the
    // corners of a turned picture would bend its shape instead.
    if (snap && IsUpright()) {
        std::ranges::transform(quad.corners, quad.corners.begin(), Rounded);
    }
    sink(quad);
}

void Painter::DrawPicture(const Rect& area, DrawQuad quad) const {
    PlacePicture(area, std::move(quad), [this](const DrawQuad& placed) { Emit(placed); });
}

void Painter::DrawFitted(const Rect& area, DrawQuad quad, ImageScaleMode mode, float aspect) const {
    // The ratio below divides by the area's sides, so an empty or mirrored area skips the fitting.
    if (area.width <= 0 || area.height <= 0) {
        DrawPicture(area, quad);
        return;
    }
    if (aspect <= 0) {
        aspect = quad.texture ? quad.texture->Size().x / quad.texture->Size().y : 1;
    }
    // For a square texture in an area of 200 by 100 this is 0.5. Fitting then draws on the middle
    // 100 by 100, while cropping fills the whole area with the middle half of the texture's
    // height. Stretching changes neither the area nor the texture coordinates.
    const float wider = aspect / (area.width / area.height);
    if (mode == ImageScaleMode::ScaleAndCrop) {
        quad.texCoords = Middle(quad.texCoords, wider > 1 ? Vector2(1 / wider, 1) : Vector2(1, wider));
    }
    const Vector2 share = wider > 1 ? Vector2(1, 1 / wider) : Vector2(wider, 1);
    DrawPicture(mode == ImageScaleMode::ScaleToFit ? Middle(area, share) : area, quad);
}

void Painter::DrawFrame(const Rect& area, DrawQuad quad, const Vector4& border) const {
    PlaceFrame(area, std::move(quad), border, [this](const DrawQuad& placed) { Emit(placed); });
}

void Painter::FrameQuads(const Rect& area, DrawQuad quad, const Vector4& border, std::vector<DrawQuad>& quads) const {
    PlaceFrame(area, std::move(quad), border, [&quads](const DrawQuad& placed) { quads.push_back(placed); });
}

template <class Sink>
void Painter::PlaceFrame(const Rect& area, DrawQuad quad, const Vector4& border, Sink&& sink) const {
    // The cuts need a texture size to turn border pixels into texture coordinates.
    if (!quad.texture || border == Vector4::Zero()) {
        PlacePicture(area, quad, sink);
        return;
    }
    const Vector2 size = quad.texture->Size();
    const Rect whole = quad.texCoords;
    const auto x = Cuts(area.x, area.width, border.x, border.z);
    const auto y = Cuts(area.y, area.height, border.y, border.w);
    const auto u = Cuts(whole.x, whole.width, border.x / size.x, border.z / size.x);
    // Texture coordinates run up while the area runs down, so the bottom border comes first here
    // and the rows are read in reverse below. With a top border of 10 in a texture 100 high, the
    // top row takes 0.9 to 1.
    const auto v = Cuts(whole.y, whole.height, border.w / size.y, border.y / size.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            quad.texCoords = Rect::FromMinMax({u[column], v[2 - row]}, {u[column + 1], v[3 - row]});
            // Cells that the borders leave without width or height are dropped by `PlacePicture`.
            PlacePicture(Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]}), quad, sink);
        }
    }
}

void Painter::DrawText(const TextBlock& text, const Color& color, Vector2 offset) const {
    LayGlyphs(text, color, offset, [this](const DrawQuad& quad) { Emit(quad); });
}

void Painter::TextQuads(const TextBlock& text, const Color& color, Vector2 offset, std::vector<DrawQuad>& quads) const {
    LayGlyphs(text, color, offset, [&quads](const DrawQuad& quad) { quads.push_back(quad); });
}

void Painter::EmitEach(std::span<const DrawQuad> quads) const {
    for (const DrawQuad& quad : quads) {
        Emit(quad);
    }
}

// The bounds help only without a clip; otherwise `Emit` works them out again for each quad.
void Painter::EmitEach(std::span<const DrawQuad> quads, std::span<const Rect> bounds) const {
    if (!clipped) {
        list->Add(quads, bounds);
        return;
    }
    EmitEach(quads);
}

void Painter::DrawQuads(std::span<const DrawQuad> quads) const {
    // With one area, quad after quad is the same order as `Emit` gives, and the area's limit holds for the whole run.
    if (clipped && pieceCount == 1) {
        list->AddClipped(quads, piece);
        return;
    }
    EmitEach(quads);
}

void Painter::DrawQuads(std::span<const DrawQuad> quads, std::span<const Rect> bounds) const {
    if (clipped && pieceCount == 1) {
        list->AddClipped(quads, bounds, piece);
        return;
    }
    EmitEach(quads, bounds);
}

// `last` is used only for a clip of one rectangle, and the other paths leave it as it was.
void Painter::DrawQuads(std::span<const DrawQuad> quads, std::span<const Rect> bounds,
                        DrawList::ClippedRun& last) const {
    if (clipped && pieceCount == 1) {
        list->AddClipped(quads, bounds, piece, last);
        return;
    }
    EmitEach(quads, bounds);
}

template <class Sink>
void Painter::LayGlyphs(const TextBlock& text, const Color& color, Vector2 offset, Sink&& sink) const {
    const Typeface& face = text.Face();
    // The length of the transformed up vector is the matrix's vertical scale, so this is the
    // text's height on the screen. The negated comparison below also turns away a size that is not
    // a number.
    const float pixels = face.PixelSize() * toScreen.MultiplyVector(Vector3::Up()).Length();
    if (color.a <= 0 || !(pixels >= 1)) {
        return;
    }
    const int renderedSize = GlyphAtlas::RenderedSize(pixels);
    // Glyphs are sharp when they keep the size they were rendered at and their pixels lie on the screen's. Each is
    // rendered for the quarter of a pixel where its pen stands, so that the gaps between letters stay even.
    const bool sharp = IsUpright() && Math::Abs(pixels - static_cast<float>(renderedSize)) <= 0.5f;
    // Sharp text cancels the matrix's scale: at a face size of 16 and 20 pixels on the screen the
    // factor is 0.8, so a glyph rendered 10 high takes 8 units and covers 10 pixels again. Other
    // text is stretched from the rendered size to the wanted one.
    const float scale = face.PixelSize() / (sharp ? pixels : static_cast<float>(renderedSize));

    DrawQuad quad;
    quad.color = color;
    for (const TextBlock::Line& line : text.Lines()) {
        // The pen stands on the baseline, which lies the face's ascent below the line's position.
        Vector2 pen = line.position + offset + Vector2(0, face.Ascent());
        for (int i = line.begin; i < line.end; ++i) {
            const char32_t character = text.At(i);
            const PenPlace place = sharp ? PenPlace::Of(PointOf(toScreen, pen).x) : PenPlace();
            const AtlasGlyph& glyph =
                GlyphAtlas::Get(face.FaceFor(character), character, renderedSize, face.style, place.part);
            // A glyph without a page has nothing to draw, but the pen still advances past it, as a
            // space needs.
            if (glyph.page) {
                quad.texture = glyph.page;
                quad.texCoords = glyph.texCoords;
                quad.corners = CornersOf({pen + glyph.area.Position() * scale, glyph.area.Size() * scale}, toScreen);
                // Across, the glyph follows its pen's place; down, its top edge goes to a whole
                // pixel. All four corners move alike, so the size does not change.
                const Vector2 shift =
                    sharp ? Vector2(place.offset, Rounded(quad.corners[0]).y - quad.corners[0].y) : Vector2();
                for (Vector2& corner : quad.corners) {
                    corner += shift;
                }
                sink(quad);
            }
            pen.x += face.Advance(character);
        }
    }
}

void Painter::Fill(const Rect& area, const Color& color) const {
    DrawQuad quad;
    quad.color = color;
    DrawPicture(area, quad);
}

// A turned area yields the upright rectangle around it, so clipping to it lets through more than
// the area itself. Whole pixels keep clip edges off pixel fractions.
Rect Painter::ScreenBounds(const Rect& area) const {
    const Rect bounds = BoundsOf(CornersOf(area, toScreen));
    return Rect::FromMinMax(Rounded(bounds.Position()), Rounded(bounds.Max()));
}

// True without turn or shear, whatever the scale; mirrored axes count as upright too.
bool Painter::IsUpright() const {
    return toScreen(0, 1) == 0 && toScreen(1, 0) == 0;
}

void Painter::Emit(const DrawQuad& quad) const {
    if (!clipped) {
        list->Add(quad);
        return;
    }
    const Rect bounds = BoundsOf(quad.corners);
    // A quad that reaches several pieces is added once for each. Overlapping pieces would
    // therefore draw their common part twice, which shows in translucent quads.
    for (const Rect& each : Region()) {
        if (each.Overlaps(bounds)) {
            list->AddClipped(quad, bounds, each);
        }
    }
}

}  // namespace Engine
