#include "engine/gui/retained/image_widget.h"

#include "engine/gui/painter.h"
#include "engine/render/material.h"

namespace Engine {

QARN_CLASS(ImageWidget, Widget) {
    QARN_STORED(texture, material, texCoords, border);
}

void ImageWidget::Paint(const Painter& painter, const Rect& area, const Color& paint) {
    DrawQuad quad;
    quad.texture = texture || !material ? texture : material->MainTexture();
    quad.material = material;
    quad.texCoords = texCoords;
    quad.color = paint;
    painter.DrawFrame(area, quad, border);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
