#pragma once

#include "engine/render/fwd.h"

namespace Engine {

/// What turns views and draw lists into pixels.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual void Clear(Ref<RenderTexture> target, const Color& color) = 0;
    virtual void DrawView(const View& view, Ref<RenderTexture> target) = 0;
    virtual void DrawImage(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material) = 0;
    virtual void DrawQuads(const DrawList& list, Ref<RenderTexture> target) = 0;
    virtual bool CanCompile(Ref<Shader> shader) = 0;
    /// Frees the device's copy of a texture, if it has one.
    virtual void Forget(std::uint64_t textureSerial) = 0;
    /// Frees the device's copy of a geometry, if it has one.
    virtual void ForgetGeometry(std::uint64_t geometrySerial) {}
};

/// Draws the frame. Without a device everything happens but the drawing: renderers become visible, image effects run.
namespace Graphics {

/// The caller keeps the device alive until it sets none.
void SetDevice(RenderDevice* device);
RenderDevice* Device();

/// The interface quads of this frame. They stay readable until the next `RenderCameras`.
DrawList& Overlay();

/// Draws every enabled camera, and empties the overlay.
void RenderCameras();
/// Draws the overlay over the cameras' picture.
void RenderOverlay();
/// Draws the last frame once more, for a device that has come after it.
void Redraw();

/// The picture that the window shows.
Ref<RenderTexture> ScreenImage();
/// How often `RenderCameras` has run.
std::uint64_t FramesRendered();

/// Fills `destination` with `source`, through the material if there is one.
void DrawImage(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material = {});

/// Back to the state at start, screen and quality included. The device stays.
void Reset();

}  // namespace Graphics
}  // namespace Engine
