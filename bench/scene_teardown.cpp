#include <benchmark/benchmark.h>

#include "caches.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"

namespace Benchmarks {

using namespace Engine;

namespace {

Ref<WorldObject> MakeSlime(int i) {
    const auto object = Make<WorldObject>();
    object->GetTransform()->SetPosition(
        Vector3(static_cast<float>(i % 200) * 1.5f, 0, static_cast<float>(i / 200) * 1.5f));
    for (int part = 0; part < 3; ++part) {
        object->AddComponent<ShapeRenderer>();
    }
    object->AddComponent<CapsuleCollider>();
    return object;
}

}  // namespace

/// The frame that changes scenes away from N objects that are built as a slime model is: three renderers and a
/// collider each, the next scene being empty. The objects leave, and before the frame is over the lists close the
/// gaps that they left and the heap frees them, since the change asks for a collection; all of that is timed, and
/// building the objects is not.
///
/// Every size starts with its objects out of the caches. Built and drawn just before, 500 objects would still be in
/// them and 5,000 not, which made the small scene a third faster for each object than it is after a frame that touches
/// other things (0.284 against 0.379 ms, while 5,000 and 50,000 took the same either way), so the growth measured the
/// caches' size rather than the teardown. The code of the leaving stays warm, as in a game that changes scenes often:
/// one object is built and destroyed after the caches are emptied, and an empty scene is opened beside the rest, which
/// closes nothing. The caches are emptied again before the rest of the frame, as the next scene's objects and its
/// first frame empty them in play: with nothing in between, the heap would free 500 objects that the leaving had just
/// brought into the caches, and 50,000 from memory (0.603 / 6.19 / 84.7 ms, where it takes 0.734 / 7.23 / 82.4 ms
/// emptied).
void SceneTeardown(benchmark::State& state) {
    Runtime runtime;
    Scenes::Define("Empty");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            MakeSlime(i);
        }
        runtime.Step();
        PushOutOfTheCaches();
        DestroyNow(MakeSlime(count));
        Scenes::LoadNow("Empty", SceneLoadMode::Additive);
        state.ResumeTiming();
        Scenes::LoadNow("Empty");
        state.PauseTiming();
        PushOutOfTheCaches();
        state.ResumeTiming();
        runtime.Step();
    }
}

BENCHMARK(SceneTeardown)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
