#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"

// Steps that save, load, continue and delete save games, and open the save and load dialogues.

namespace QarnFramework::Events::Steps {

/// Loads the retry save game, when asked and there is one, else the current auto save; then ends the event.
class AutoLoadGameStep : public EventEndingStep {
    QARN_DECLARE(AutoLoadGameStep);

public:
    bool retry = false;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AutoSaveGameStep : public InstantStep {
    QARN_DECLARE(AutoSaveGameStep);

public:
    bool retry = false;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Opens the save, load or save-point dialogue, and goes on when it closes.
class CallSaveLoadMenuStep : public BaseEventStep {
    QARN_DECLARE(CallSaveLoadMenuStep);

public:
    bool savePoint = false;
    bool loadMenu = false;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

class CanContinueStep : public ConditionStep {
    QARN_DECLARE(CanContinueStep);

public:
    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckAutoSlotStep : public ConditionStep {
    QARN_DECLARE(CheckAutoSlotStep);

public:
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Save Game"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Loads the newest save game and ends the event.
class ContinueStep : public EventEndingStep {
    QARN_DECLARE(ContinueStep);

public:
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class DeleteAutoSaveStep : public InstantStep {
    QARN_DECLARE(DeleteAutoSaveStep);

public:
    bool retry = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Save Game"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class DeleteSaveGameStep : public InstantStep {
    QARN_DECLARE(DeleteSaveGameStep);

public:
    Ref<EventInteger> index = MakeDefault();
    bool isAutoSave = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Save Game"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasAutoSaveGameStep : public ConditionStep {
    QARN_DECLARE(HasAutoSaveGameStep);

public:
    bool retry = false;

    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
