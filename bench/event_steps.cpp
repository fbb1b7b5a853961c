/*
 * Times how events run: one benchmark measures the cost of a step in an event that is already
 * running, the other the building and starting of an event from its saved form. Steps name their
 * successor by its index in the event's list, so the order in which the list is filled must agree
 * with the `next` values. Both benchmarks reset and initialize the global `Qarn` state before
 * making an event, and reset it at the end.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework::Events::Steps {

/// Adds a number to a local variable, as a variable step does.
class BenchAddStep : public InstantStep {
    QARN_DECLARE(BenchAddStep);

public:
    Ref<EventVariableOrigin> origin = MakeDefault();
    Ref<EventFloat> amount = Make<EventFloat>(1.0F);

protected:
    void Apply(Ref<BaseEvent> event) override {
        origin->ChangeFloat(event, "count", amount->GetValue(event), FormulaOperator::Add);
    }
};

/// Compares a local variable with a bound, as a variable check does.
class BenchCheckStep : public ConditionStep {
    QARN_DECLARE(BenchCheckStep);

public:
    Ref<EventVariableOrigin> origin = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

protected:
    bool Holds(Ref<BaseEvent> event) override {
        return check->Check(origin->GetFirst(event)->GetFloat("count"), event);
    }
};

QARN_CLASS(BenchAddStep, InstantStep) {
    QARN_STORED(origin, amount);
}

QARN_CLASS(BenchCheckStep, ConditionStep) {
    QARN_STORED(origin, check);
}

}  // namespace QarnFramework::Events::Steps

namespace Benchmarks {

using namespace QarnFramework;
using namespace QarnFramework::Events::Steps;

// Each call makes a new origin, so the two steps share no origin object and meet in the event's
// local variable "count".
Ref<EventVariableOrigin> Local() {
    auto origin = Make<EventVariableOrigin>();
    origin->origin = VariableOrigin::Local;
    return origin;
}

/// Counts up and checks the count, in a loop that does not end.
Ref<GameEvent> CountingLoop() {
    auto add = Make<BenchAddStep>();
    add->origin = Local();
    add->next = 1;
    auto check = Make<BenchCheckStep>();
    check->origin = Local();
    // With a count that starts at 0 and rises by 1 a round, 1 > -1 holds at the first check and 2
    // > -1 at the next, so `next` leads back to index 0.
    check->check->type = ValueCheckType::IsGreater;
    check->check->value = Make<EventFloat>(-1.0F);
    check->next = 0;
    auto event = Make<GameEvent>();
    event->step = {add, check};
    event->startIndex = 0;
    return event;
}

void EventSteps(benchmark::State& state) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(Make<QarnProjectAsset>());
    auto event = CountingLoop();
    event->StartEvent(nullptr, nullptr);
    // Starting the event may already run steps; subtracting this count later leaves those that the
    // timed ticks ran.
    const float before = event->Variables()->GetFloat("count");
    for (auto _ : state) {
        event->Tick(0.016F);
    }
    // Each count is two steps: the change and the check.
    const float steps = 2 * (event->Variables()->GetFloat("count") - before);
    // The rate divides the steps by the measured time and the inversion turns that into seconds
    // per step: 2,000,000 steps in 0.1 s give 0.00000005, which is 50 ns.
    state.counters["ns/step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Qarn::Reset();
}
BENCHMARK(EventSteps);

/// A game event of 50 steps as an editor saves it: 49 comments, then a wait.
Ref<QarnGameEvent> FiftyStepAsset() {
    auto event = Make<GameEvent>();
    // The last comment, at index 48, points to 49, so the wait has to be added straight after the
    // loop.
    for (int i = 0; i < 49; ++i) {
        auto comment = Make<CommentStep>();
        comment->comment = "Step " + ToString(i);
        comment->next = i + 1;
        event->step.Add(comment);
    }
    event->step.Add(Make<WaitStep>());
    event->startIndex = 0;
    auto file = Make<QarnDataFile>("event", /*encrypted=*/false);
    file->SetXML(XMLWriter::Write(*event->GetData(), "event", file->LookUp().Get()));
    auto asset = Make<QarnGameEvent>();
    asset->SetData(file);
    return asset;
}

void EventStart(benchmark::State& state) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(Make<QarnProjectAsset>());
    auto asset = FiftyStepAsset();
    int started = 0;
    for (auto _ : state) {
        auto event = BuildEvent<GameEvent>(asset);
        event->StartEvent(nullptr, nullptr);
        benchmark::DoNotOptimize(event->Executing());
        // Pausing the timer has a cost of its own, so the dropped events are freed once in 256
        // starts, outside the measured time, rather than after each one.
        if (++started % 256 == 0) {
            state.PauseTiming();
            Heap::FreeUnreferenced();
            state.ResumeTiming();
        }
    }
    Qarn::Reset();
}
BENCHMARK(EventStart);

}  // namespace Benchmarks
