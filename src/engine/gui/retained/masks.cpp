/*
 * Narrows the painter for an object's children to its rectangle or to the opaque pixels of its
 * image. ImageMask traces the texture into rectangles in fractions of its size, keeps them until
 * the texture changes, and scales them to the object's area at each clip, so resizing the object
 * needs no new trace.
 */
#include "engine/gui/retained/masks.h"

#include "engine/gui/painter.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// The first and the one-past-last pixel of each opaque stretch.
using Runs = std::vector<std::pair<int, int>>;

Runs OpaqueRuns(const Texture& texture, int rowFromTop) {
    Runs runs;
    for (int x = 0; x < texture.Width(); ++x) {
        // Pixel rows are read with y counted the other way: row 0 from the top of a texture 4 high
        // is y 3.
        if (texture.PixelAt(x, texture.Height() - 1 - rowFromTop).a < 0.5f) {
            continue;
        }
        // A run grows while its end equals x: opaque pixels 2, 3 and 6 give (2, 4) and (6, 7).
        if (runs.empty() || runs.back().second != x) {
            runs.emplace_back(x, x);
        }
        ++runs.back().second;
    }
    return runs;
}

}  // namespace

QARN_CLASS(RectangleMask, Component) {}

Painter RectangleMask::Clip(const Painter& painter, const Rect& area) {
    return painter.Clipped(area);
}

QARN_CLASS(ImageMask, RectangleMask) {
    QARN_STORED(showImage);
    QARN_MEANS(showImage,
               "The object's own image is drawn as well as cutting its children to its opaque pixels; off, it only "
               "cuts them.");
}

Painter ImageMask::Clip(const Painter& painter, const Rect& area) {
    const auto image = GetComponent<ImageWidget>();
    if (!image || !image->texture || image->texture->Pixels().empty()) {
        return RectangleMask::Clip(painter, area);
    }
    TraceShape(*image->texture);
    std::vector<Rect> pieces;
    for (const Rect& piece : shape) {
        // For an area at (10, 20) of size 200 by 100, a piece at (0.25, 0) of size (0.5, 0.25)
        // lands at (60, 20) and measures 100 by 25.
        pieces.emplace_back(area.Position() + Vector2::Scale(piece.Position(), area.Size()),
                            Vector2::Scale(piece.Size(), area.Size()));
    }
    return painter.Clipped(pieces);
}

/// Rows that are alike share their rectangles, so the usual rounded panel takes only a few.
void ImageMask::TraceShape(const Texture& texture) {
    if (tracedSerial == texture.Serial() && tracedRevision == texture.Revision()) {
        return;
    }
    tracedSerial = texture.Serial();
    tracedRevision = texture.Revision();
    shape.clear();

    const auto fraction = [&](int x, int y) {
        return Vector2(static_cast<float>(x) / texture.Size().x, static_cast<float>(y) / texture.Size().y);
    };
    for (int top = 0, bottom = 0; top < texture.Height(); top = bottom) {
        const Runs runs = OpaqueRuns(texture, top);
        do {
            // Moves past at least one row, so the outer loop ends. Runs by row of A, B, B, A give
            // three bands, as only neighbouring rows merge; a band without runs adds nothing.
            ++bottom;
        } while (bottom < texture.Height() && OpaqueRuns(texture, bottom) == runs);
        for (auto [left, right] : runs) {
            shape.push_back(Rect::FromMinMax(fraction(left, top), fraction(right, bottom)));
        }
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
