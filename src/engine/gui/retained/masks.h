#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// Clips the object's children to its rectangle, for the eye and for the pointer.
class RectangleMask : public Component {
    QARN_DECLARE(RectangleMask);

public:
    /// The painter for the children of an object that covers `area`.
    virtual Painter Clip(const Painter& painter, const Rect& area);
};

/// Clips the children to where the image on the same object is at least half opaque.
class ImageMask : public RectangleMask {
    QARN_DECLARE(ImageMask);

public:
    bool showImage = true;

    Painter Clip(const Painter& painter, const Rect& area) override;

private:
    void TraceShape(const Texture& texture);

    /// The opaque part, as rectangles in fractions of the texture from its top left corner.
    std::vector<Rect> shape;
    std::uint64_t tracedSerial = 0;
    int tracedRevision = -1;
};

}  // namespace Engine
