#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"

namespace Benchmarks {

using namespace Engine;

/// A scene change away from N objects that are built as a slime model is: three renderers and a collider each. Only
/// the change is timed; building the objects and freeing them afterwards are not.
void SceneTeardown(benchmark::State& state) {
    Runtime runtime;
    Scenes::Define("Empty");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            const auto object = Make<WorldObject>();
            object->GetTransform()->SetPosition(
                Vector3(static_cast<float>(i % 200) * 1.5f, 0, static_cast<float>(i / 200) * 1.5f));
            for (int part = 0; part < 3; ++part) {
                object->AddComponent<ShapeRenderer>();
            }
            object->AddComponent<CapsuleCollider>();
        }
        runtime.Step();
        state.ResumeTiming();
        Scenes::LoadNow("Empty");
        state.PauseTiming();
        Heap::Tidy();
        state.ResumeTiming();
    }
}

BENCHMARK(SceneTeardown)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
