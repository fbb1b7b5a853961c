/*
 * Draws a widget as one picture or plain colour: Paint gathers texture, material and tint into a
 * single quad, and the painter keeps its borders unstretched.
 */
#include "engine/gui/retained/image_widget.h"

#include "engine/gui/painter.h"
#include "engine/render/material.h"

namespace Engine {

QARN_CLASS(ImageWidget, Widget) {
    QARN_STORED(texture, material, texCoords, border);
    QARN_MEANS(texture, "The picture drawn over the widget's rectangle; none takes the main texture of `material`.");
    QARN_MEANS(material, "The material the picture is drawn with; none draws it plainly.");
    QARN_MEANS(texCoords, "The part of the texture drawn, as shares of it from 0 to 1.");
    QARN_MEANS(
        border,
        "Left, top, right and bottom edges, in texture pixels, kept at their size while only the middle stretches.");
}

void ImageWidget::Paint(const Painter& painter, const Rect& area, const Color& paint) {
    DrawQuad quad;
    // The widget's own texture wins over the material's; with neither, the quad carries no texture
    // and shows just the tint.
    quad.texture = texture || !material ? texture : material->MainTexture();
    quad.material = material;
    quad.texCoords = texCoords;
    quad.color = paint;
    painter.DrawFrame(area, quad, border);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
