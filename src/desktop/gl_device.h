#pragma once

#include "desktop/gl_geometry.h"
#include "desktop/gl_materials.h"
#include "desktop/gl_targets.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace Desktop {

/// Draws with OpenGL ES 3. It needs a current context for all of its life. Between calls, blending, depth test,
/// culling and scissor are off.
class GlDevice final : public Engine::RenderDevice {
public:
    GlDevice();

    void Clear(Ref<Engine::RenderTexture> target, const Engine::Color& color) override;
    void DrawView(const Engine::View& view, Ref<Engine::RenderTexture> target) override;
    void DrawImage(Ref<Engine::Texture> source, Ref<Engine::RenderTexture> target,
                   Ref<Engine::Material> material) override;
    void DrawQuads(const Engine::DrawList& list, Ref<Engine::RenderTexture> target) override;
    bool CanCompile(Ref<Engine::Shader> shader) override { return materials.CanCompile(shader); }
    void Forget(std::uint64_t textureSerial) override { textures.Forget(textureSerial); }
    void ForgetGeometry(std::uint64_t geometrySerial) override { geometries.Forget(geometrySerial); }

    /// Scales the image into an area of the window, in pixels from its bottom left, and blacks out the rest.
    void ShowInWindow(Ref<Engine::RenderTexture> image, const Engine::Rect& area);
    /// The bottom row comes first.
    std::vector<Engine::Pixel> ReadPixels(Ref<Engine::RenderTexture> image);

private:
    void BindTarget(Ref<Engine::RenderTexture> target);
    const GlProgram& UseFlat(Ref<Engine::Material> material, Ref<Engine::Texture> texture,
                             const Engine::Vector2& targetSize, bool ignoreAlpha = false);

    void DrawShadows(const Engine::View& view);
    void DrawBackground(const Engine::View& view, Ref<Engine::RenderTexture> target);
    void DrawSky(const Engine::View& view);
    void DrawSurfaces(const Engine::View& view, const Engine::Vector2& targetSize);
    /// The surface's shape, or its geometry moved by its joints.
    void DrawShape(const GlProgram& program, const Engine::View& view, const Engine::Surface& surface);

    GlTextures textures;
    GlMaterials materials{textures};
    GlShapes shapes;
    GlGeometries geometries;
    GlQuadBatch quads;
    GlSceneBuffer sceneBuffer;
    GlShadowMap shadowMap;
    GlProgram skyProgram;
    GlProgram shadowProgram;
    /// The rows of the joints' matrices of the skinned geometry drawn last.
    GlHandle jointRows{GlHandle::Kind::Buffer};
};

}  // namespace Desktop
