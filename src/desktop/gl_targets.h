#pragma once

#include "desktop/gl_handle.h"

namespace Desktop {

/// Colour and depth, multisampled on request: a camera draws here, and the result is copied to its target.
class GlSceneBuffer {
public:
    /// Binds the buffer for drawing, with at least this size. It only grows, since cameras of all sizes share it.
    void Begin(int wantedWidth, int wantedHeight, int wantedSamples);
    /// Copies a rectangle to the same place of a framebuffer.
    void CopyTo(unsigned target, int x, int y, int width, int height) const;

private:
    GlHandle framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle color{GlHandle::Kind::Renderbuffer};
    GlHandle depth{GlHandle::Kind::Renderbuffer};
    int width = 0;
    int height = 0;
    int samples = 0;
};

/// The depths that the sun sees.
class GlShadowMap {
public:
    GlShadowMap() { Resize(1); }

    /// Binds and clears the map for drawing.
    void Begin(int wantedSize);
    void BindTexture(int unit) const;

private:
    void Resize(int newSize);

    GlHandle framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle texture{GlHandle::Kind::Texture};
    int size = 0;
};

}  // namespace Desktop
