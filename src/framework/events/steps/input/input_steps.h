#pragma once

#include "framework/events/core/event_starter.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/variables/variables_enums.h"

// Steps that block and unblock the player's control, the camera control, control maps and input keys, set a key's
// axis, and wait for keys to be pressed.

namespace QarnFramework::Events::Steps {

/// A block of the event's own, of the player's or the camera's control, counted up or down.
class BlockPlayerControlStep : public InstantStep {
    QARN_DECLARE(BlockPlayerControlStep);

public:
    bool block = false;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class BlockCameraControlStep : public InstantStep {
    QARN_DECLARE(BlockCameraControlStep);

public:
    bool block = false;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class BlockControlMapStep : public InstantStep {
    QARN_DECLARE(BlockControlMapStep);

public:
    bool block = false;
    bool all = false;
    int controlMap = 0;

    void SetData(Ref<DataObject> data) override;
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class BlockControlMapsStep : public InstantStep {
    QARN_DECLARE(BlockControlMapsStep);

public:
    bool block = false;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class BlockInputKeyStep : public InstantStep {
    QARN_DECLARE(BlockInputKeyStep);

public:
    bool block = false;
    bool all = false;
    int id = 0;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetInputKeyAxisStep : public InstantStep {
    QARN_DECLARE(SetInputKeyAxisStep);

public:
    int id = 0;
    Ref<EventFloat> value = MakeDefault();

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Waits for a key, with or without a time-out, and can keep how long the player took.
class InputWait : public virtual IStepUpdate {
public:
    bool Tick(float delta, Ref<BaseEvent> event, int& nextStep) override;

protected:
    /// Starts the wait with the exit to take when the time runs out.
    void StartWait(Ref<BaseEvent> event, Ref<IStepUpdate> self, bool wait, Ref<EventFloat> time, int timeoutExit);
    /// The exit of the key that went down, if one did.
    virtual std::optional<int> PressedExit() = 0;
    virtual void StoreInputTime(Ref<BaseEvent> event, float seconds) = 0;
    /// Tells the play trace, while it follows events, of an input key waited for that nothing the player presses can
    /// give, as its settings are; `branch` names the fork's branch, and is -1 for a plain wait.
    static void TraceUnbound(Ref<BaseEvent> event, int keyID, int branch, bool timed);

private:
    float timestamp = 0;
};

class WaitForInputStep : public BaseEventStep, public InputWait {
    QARN_DECLARE(WaitForInputStep);

public:
    bool any = false;
    int id = 0;
    bool wait = false;
    Ref<EventFloat> time;
    int nextFail = -1;
    bool storeInputTime = false;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    std::optional<int> PressedExit() override;
    void StoreInputTime(Ref<BaseEvent> event, float seconds) override;
};

class WaitForInputForkStep : public ForkStep, public InputWait {
    QARN_DECLARE(WaitForInputForkStep);

public:
    bool wait = false;
    Ref<EventFloat> time;
    bool storeInputTime = false;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;
    List<Ref<InputKeyNextNode>> inputKey{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
    EventStepInfo Info() override { return InFamily(*this, "Input"); }

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
    std::optional<int> PressedExit() override;
    void StoreInputTime(Ref<BaseEvent> event, float seconds) override;
};

}  // namespace QarnFramework::Events::Steps
