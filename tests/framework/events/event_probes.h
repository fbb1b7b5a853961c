#pragma once

#include "engine/scene/world_object.h"
#include "framework/events/core/event_starter.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/game_event.h"
#include "framework/events/values/event_origins.h"
#include "support/framework_test.h"

// Steps and starters that let a test watch an event run. They live where the data format looks for steps, so that an
// event that holds them can be written to an asset and read back.

namespace QarnFramework::Events::Steps {

/// Counts its runs and goes on at `next`.
class ProbeCountStep : public BaseEventStep {
    QARN_DECLARE(ProbeCountStep);

public:
    bool onStop = false;
    int runs = 0;

    void Execute(Ref<BaseEvent> event) override;
    bool ExecuteOnStop() override { return onStop; }
};

/// Fails as a step fails on data it cannot use: it throws.
class ProbeFailStep : public BaseEventStep {
    QARN_DECLARE(ProbeFailStep);

public:
    void Execute(Ref<BaseEvent> event) override;
};

/// Adds `amount` to the float variable `key` of its origin.
class ProbeAddStep : public BaseEventStep {
    QARN_DECLARE(ProbeAddStep);

public:
    Ref<EventVariableOrigin> origin = MakeDefault();
    std::string key = "count";
    float amount = 1;
    /// Finishes as its last act, handing its exit back to the event's run.
    bool last = false;

    void Execute(Ref<BaseEvent> event) override;
};

/// Raises the player's block through the event, and leaves it raised.
class ProbeBlockStep : public BaseEventStep {
    QARN_DECLARE(ProbeBlockStep);

public:
    void Execute(Ref<BaseEvent> event) override;
};

/// Goes on at once and continues in the background after `delay`.
class ProbeContinueStep : public BaseEventStep {
    QARN_DECLARE(ProbeContinueStep);

public:
    float delay = 1;
    int continued = 0;

    void Execute(Ref<BaseEvent> event) override;
    void Continue(Ref<BaseEvent> event) override;
};

/// Waits until a test says it is done, or until its time-out.
class ProbePollStep : public BaseEventCheckStep, public virtual IStepUpdate {
    QARN_DECLARE(ProbePollStep);

public:
    float timeout = -1;
    bool done = false;
    /// Throws at its next poll.
    bool fails = false;
    int polls = 0;

    void Execute(Ref<BaseEvent> event) override;
    bool Tick(float delta, Ref<BaseEvent> event, int& nextStep) override;
};

/// Walks the event's actor 0 to `position` and goes on when it arrives.
class ProbeWalkStep : public BaseEventStep {
    QARN_DECLARE(ProbeWalkStep);

public:
    Vector3 position;
    float speed = 10;

    void Execute(Ref<BaseEvent> event) override;
};

/// Adds the framework's own scene object to the found objects under "x".
class ProbeFindStep : public BaseEventStep {
    QARN_DECLARE(ProbeFindStep);

public:
    void Execute(Ref<BaseEvent> event) override;
};

/// Runs a game event and goes on when it ends.
class ProbeCallStep : public BaseEventStep {
    QARN_DECLARE(ProbeCallStep);

public:
    Ref<QarnGameEvent> asset;
    EventSharing sharing;

    void Execute(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework {

/// The event's data file, as the editor saves it into an event asset of any kind.
Ref<QarnDataFile> EventFileOf(Ref<BaseEvent> event);

/// Starts events and counts how often it hears that they ended.
class ProbeStarter : public Managed, public virtual IEventStarter {
    QARN_DECLARE(ProbeStarter);

public:
    int ended = 0;
    Ref<Engine::WorldObject> object;

    void EventEnded() override { ++ended; }
    Ref<Engine::WorldObject> WorldObject() override { return object; }
};

class EventTest : public FrameworkTest {
protected:
    using StepRef = Ref<Events::Steps::BaseEventStep>;

    /// A game event over the steps, starting at the first.
    static Ref<GameEvent> Graph(const List<StepRef>& steps);
    /// A new step of kind `T` that goes on at `next`.
    template <class T>
    static Ref<T> Next(int next) {
        auto made = Make<T>();
        made->next = next;
        return made;
    }
    /// The event written to an asset, as the editor saves it.
    static Ref<QarnGameEvent> AssetOf(Ref<BaseEvent> event);
    static void TickFor(Ref<BaseEvent> event, float seconds, float delta = 0.1F);
    static float Global(const std::string& key);
    static bool AllBlocksLifted();
};

}  // namespace QarnFramework
