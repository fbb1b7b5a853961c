#pragma once

#include "engine/gui/retained/widget.h"
#include "engine/render/fwd.h"

namespace Engine {

/// A texture, or without one a plain colour, stretched over the rectangle.
class ImageWidget : public Widget {
    QARN_DECLARE(ImageWidget);

public:
    Ref<Texture> texture;
    Ref<Material> material;
    Rect texCoords = Rect(0, 0, 1, 1);
    /// The edges that do not stretch, in texture pixels: left, top, right, bottom.
    Vector4 border;

    void Paint(const Painter& painter, const Rect& area, const Color& paint) override;
};

}  // namespace Engine
