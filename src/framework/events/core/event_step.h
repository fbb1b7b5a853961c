#pragma once

#include "framework/core/records/markers.h"
#include "framework/core/records/step_exits.h"
#include "framework/events/fwd.h"

namespace QarnFramework::Events::Steps {

/// Where an editor offers a step.
struct EventStepInfo {
    std::string name;
    List<std::string> subMenu;
    /// The kinds of event that may hold the step; all of them when empty.
    List<const ClassInfo*> kinds;

    bool Available(const ClassInfo& eventKind) const;
};

/// A node of an event graph.
class BaseEventStep : public CoreEventStep {
    QARN_DECLARE(BaseEventStep);

public:
    bool active = true;
    int next = -1;

    /// Must end in `StepFinished`, one of the event's waits, or a callback that leads to one. Later steps run inside
    /// `StepFinished`, this one possibly among them, so clear any state before calling it.
    virtual void Execute(Ref<BaseEvent> event) = 0;
    /// See `BaseEvent::StartContinue`.
    virtual void Continue(Ref<BaseEvent> event);
    /// Whether the step also runs while its event is stopping.
    virtual bool ExecuteOnStop();
    /// Tells the current step that its event was stopped, so that one waiting for a callback can finish.
    virtual void EventStopped(Ref<BaseEvent> event);

    /// By default the class's name in words ("Check Chance"), offered in every kind of event.
    virtual EventStepInfo Info();
    /// Whether the step's other settings leave its object selection under the field `selection` unused, as a model
    /// spawned at a position leaves the object it would spawn at, so that the project check asks nothing of the
    /// actor, waypoint or model that the selection names. By default the step uses each selection it holds.
    virtual bool LeavesSelectionUnused(std::string_view selection) const;

    std::string GetNodeName() override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
    /// Steps do not differ here, so that the event's loop reads the flag without a virtual call.
    bool IsEnabled() final { return active; }
};

/// A step with the exits "Success" and "Failed".
class BaseEventCheckStep : public BaseEventStep {
    QARN_DECLARE(BaseEventCheckStep);

public:
    int nextFail = -1;

    std::string GetNextName(int index) override { return CheckNextName(index); }
    int GetNextCount() override { return 2; }
    int GetNext(int index) override { return CheckGetNext(next, nextFail, index); }
    void SetNext(int index, int value) override { CheckSetNext(next, nextFail, index, value); }

protected:
    int Exit(bool success) const { return success ? next : nextFail; }
};

}  // namespace QarnFramework::Events::Steps
