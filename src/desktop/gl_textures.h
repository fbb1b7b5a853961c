#pragma once

#include "desktop/gl_handle.h"
#include "engine/render/fwd.h"

namespace Desktop {

/// The device's copies of textures, brought up to date when they are used.
class GlTextures {
public:
    GlTextures();

    /// No texture is white.
    void Bind(int unit, Ref<Engine::Texture> texture);
    /// The framebuffer that draws into the texture, which is allocated if need be.
    unsigned Framebuffer(Ref<Engine::RenderTexture> texture);
    void Forget(std::uint64_t serial) { copies.erase(serial); }

private:
    struct Copy {
        GlHandle texture;
        GlHandle framebuffer;
        int revision = -1;
        bool mipmapped = false;
        bool srgb = false;
    };

    Copy& BindCopy(Ref<Engine::Texture> texture);
    void SetSampling(const Engine::Texture& texture, bool mipmapped) const;

    std::unordered_map<std::uint64_t, Copy> copies;
    Ref<Engine::Texture> white;
    float maxAnisotropy = 0;
};

}  // namespace Desktop
