#include <benchmark/benchmark.h>

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/model/mesh_renderer.h"
#include "engine/model/model_reader.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace Benchmarks {

using namespace Engine;

/// Reads the skinned character of some 10 MB that `scripts/make_models.py --large` writes, from its bytes in memory.
void ModelLoad(benchmark::State& state) {
    const std::string bytes = Files::Read(QARN_LARGE_MODEL);
    const ModelSources none{
        .readFile = [](const std::string& path) -> std::string { throw Error("there is no " + path); },
        .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
    };
    std::int64_t vertices = 0;
    for (auto _ : state) {
        vertices = ReadModel(bytes, none, ModelLimits())->VertexCount();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(ModelLoad)->Unit(benchmark::kMillisecond);

/// A device that draws nothing and counts the surfaces that it is given.
class CountingDevice : public RenderDevice {
public:
    void Clear(Ref<RenderTexture>, const Color&) override {}
    void DrawView(const View& view, Ref<RenderTexture>) override { surfaces = view.surfaces.Count(); }
    void DrawImage(Ref<Texture>, Ref<RenderTexture>, Ref<Material>) override {}
    void DrawQuads(const DrawList&, Ref<RenderTexture>) override {}
    bool CanCompile(Ref<Shader>) override { return true; }
    void Forget(std::uint64_t) override {}

    int surfaces = 0;
};

/// One frame of N examples' heroes walking in rows, all in view, up to the device: their clips, the poses of their
/// joints, the culling, their joints' matrices and the surfaces in drawing order.
void SkinnedFrame(benchmark::State& state) {
    Runtime runtime;
    const TemporaryFolder user;
    runtime.OpenFolders(QARN_TOUR_FOLDER, user.Path());
    CountingDevice device;
    Graphics::SetDevice(&device);
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    // High above the rows and looking down, so that every hero is in view whatever their number.
    camera->GetTransform()->SetPosition({30, 100, 18});
    camera->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
    const auto hero = As<ModelAsset>(Assets::Load("models/hero.glb"));
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const auto object = Make<WorldObject>("Hero");
        object->GetTransform()->SetPosition(
            Vector3(static_cast<float>(i % 40) * 1.5f, 0, static_cast<float>(i / 40) * 1.5f));
        object->AddComponent<ClipPlayer>();
        const auto renderer = Make<MeshRenderer>();
        renderer->model = hero;
        object->Attach(renderer);
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    Graphics::SetDevice(nullptr);
    state.counters["surfaces"] = static_cast<double>(device.surfaces);
}

BENCHMARK(SkinnedFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace Benchmarks
