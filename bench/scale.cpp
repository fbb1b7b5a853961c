#include <benchmark/benchmark.h>

#include "counting_device.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"

namespace Benchmarks {

using namespace Engine;

/// A curve of N keys, one a second, evaluated once a frame at N frames over its length, as a box's move or an actor's
/// turn plays it.
void CurvePlayed(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    List<CurveKey> keys;
    for (int i = 0; i < count; ++i) {
        keys.Add({static_cast<float>(i), static_cast<float>(i % 7)});
    }
    const AnimationCurve curve(keys);
    for (auto _ : state) {
        float sum = 0;
        for (int frame = 0; frame < count; ++frame) {
            sum += curve.Evaluate(static_cast<float>(frame) + 0.5f);
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(CurvePlayed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// One frame of a line of N points in view, whose segments each keep a matrix in the view, up to the device.
void LineInView(benchmark::State& state) {
    Runtime runtime;
    CountingDevice device;
    Graphics::SetDevice(&device);
    const int count = static_cast<int>(state.range(0));
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    // Above a square spiral of the points, looking down, high enough to see the largest.
    camera->GetTransform()->SetPosition({0, 800, 0});
    camera->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
    const auto line = Make<WorldObject>("Line")->AddComponent<LineRenderer>();
    for (int i = 0; i < count; ++i) {
        const float turn = static_cast<float>(i) * 0.01f;
        line->points.Add(Vector3(std::cos(turn), 0, std::sin(turn)) * (static_cast<float>(i) * 0.004f));
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    Graphics::SetDevice(nullptr);
    state.counters["surfaces"] = static_cast<double>(device.surfaces);
}

BENCHMARK(LineInView)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace Benchmarks
