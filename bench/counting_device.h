#pragma once

#include "engine/render/graphics.h"
#include "engine/render/view.h"

namespace Benchmarks {

/// A device that draws nothing and counts the surfaces that it is given.
class CountingDevice : public Engine::RenderDevice {
public:
    void Clear(Ref<Engine::RenderTexture>, const Engine::Color&) override {}
    void DrawView(const Engine::View& view, Ref<Engine::RenderTexture>) override { surfaces = view.surfaces.Count(); }
    void DrawImage(Ref<Engine::Texture>, Ref<Engine::RenderTexture>, Ref<Engine::Material>) override {}
    void DrawQuads(const Engine::DrawList&, Ref<Engine::RenderTexture>) override {}
    bool CanCompile(Ref<Engine::Shader>) override { return true; }
    void Forget(std::uint64_t) override {}

    int surfaces = 0;
};

}  // namespace Benchmarks
