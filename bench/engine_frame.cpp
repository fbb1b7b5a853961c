#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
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

/// Times the first physics step of a scene that `place` makes, in a runtime made and torn down untimed each time.
template <typename Place>
void TimeFirstPhysicsStep(benchmark::State& state, const Place& place) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Runtime> runtime(std::in_place);
        place();
        state.ResumeTiming();
        Physics::Step(Time::FixedDelta());
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}

/// Makes `count` objects with a box collider each, all at one spot or 3 units apart in rows of 100.
void PlaceBoxColliders(int count, bool atOneSpot) {
    for (int i = 0; i < count; ++i) {
        const auto object = Make<WorldObject>();
        if (!atOneSpot) {
            object->GetTransform()->SetPosition(Vector3(i % 100 * 3, 0, i / 100 * 3));
        }
        object->AddComponent<BoxCollider>();
    }
}

/// The first physics step of a scene of objects with a box collider each, which places every collider in the physics
/// space: all at one spot (1) or 3 units apart (0).
void CollidersPlaced(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool atOneSpot = state.range(1) != 0;
    TimeFirstPhysicsStep(state, [&] { PlaceBoxColliders(count, atOneSpot); });
}

BENCHMARK(CollidersPlaced)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"colliders", "at_one_spot"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The first physics step of a scene of objects with a box collider each and of a body that falls among them, which
/// hands every collider to the solver as well: all at one spot (1) or 3 units apart (0).
void CollidersBesideABody(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool atOneSpot = state.range(1) != 0;
    TimeFirstPhysicsStep(state, [&] {
        PlaceBoxColliders(count, atOneSpot);
        const auto body = Make<WorldObject>();
        body->GetTransform()->SetPosition({0, 3, 0});
        body->AddComponent<BoxCollider>();
        body->AddComponent<Rigidbody>();
    });
}

BENCHMARK(CollidersBesideABody)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"colliders", "at_one_spot"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The first physics step of one object with many sphere colliders.
void CollidersOnOneObject(benchmark::State& state) {
    TimeFirstPhysicsStep(state, [&] {
        const auto object = Make<WorldObject>();
        for (int i = 0; i < state.range(0); ++i) {
            object->AddComponent<SphereCollider>();
        }
    });
}

BENCHMARK(CollidersOnOneObject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace Benchmarks
