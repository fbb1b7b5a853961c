#pragma once

#include "framework/events/core/event_step.h"
#include "framework/events/fwd.h"
#include "framework/items/fwd.h"

// The steps that start the custom events that combatants and contents keep under a key.

namespace QarnFramework::Events::Steps {

/// Starts its custom event on each selected combatant in turn.
class CustomCombatantEventStep : public BaseEventStep {
    QARN_DECLARE(CustomCombatantEventStep);

public:
    Ref<EventString> eventKey = MakeDefault();
    Ref<EventObjectSetting> onObject = MakeDefault();
    float timeBetween = 0;
    bool waitBetween = true;
    bool wait = false;

    void Execute(Ref<BaseEvent> event) override;
    void Continue(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

private:
    void Finished();

    Ref<BaseEvent> baseEvent;
    List<Ref<Combatant>> list;
    int index = 0;
};

/// Starts its custom event on each ability, item or equipment of a selected-data list in turn.
class CustomSelectedDataEventStep : public BaseEventStep {
    QARN_DECLARE(CustomSelectedDataEventStep);

public:
    Ref<EventString> eventKey = MakeDefault();
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<EventObjectSetting> onObject = MakeDefault();
    Ref<EventObjectSetting> onObject2 = MakeDefault();
    float timeBetween = 0;
    bool waitBetween = true;
    bool wait = false;

    void Execute(Ref<BaseEvent> event) override;
    void Continue(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

private:
    void Finished();
    /// The first combatant of a selection, else none.
    Ref<Managed> EventObject(Ref<EventObjectSetting> selection);

    Ref<BaseEvent> baseEvent;
    List<Ref<IKeyEventStarter>> list;
    Ref<Managed> eventObject;
    Ref<Managed> startingObject;
    int index = 0;
};

}  // namespace QarnFramework::Events::Steps
