#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"

namespace Benchmarks {

using namespace Engine;

class Circler : public Component {
    QARN_DECLARE(Circler);

public:
    float speed = 0;

    void OnFrame() override {
        if (speed > 0) {
            GetTransform()->Rotate(Vector3::Up(), 90 * Time::Delta());
            GetTransform()->Translate(Vector3::Forward() * (speed * Time::Delta()));
        }
    }
};

QARN_CLASS(Circler, Component) {
    QARN_STORED(speed);
}

/// One headless frame of 1,000 objects with a component and a collider each, a tenth of them moving.
void EngineFrame(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 1000; ++i) {
        const auto object = Make<WorldObject>();
        object->GetTransform()->SetPosition(Vector3(i % 40 * 3, 0, i / 40 * 3));
        object->AddComponent<BoxCollider>();
        object->AddComponent<Circler>()->speed = i % 10 == 0 ? 3 : 0;
    }
    for (auto _ : state) {
        runtime.Step();
    }
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace Benchmarks
