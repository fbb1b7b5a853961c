#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps that test and collect the combatants inside combatant trigger areas.

namespace QarnFramework::Events::Steps {

/// A step on the combatant triggers of selected scene objects and their children.
class CombatantTriggerStep : public ConditionStep {
    QARN_DECLARE(CombatantTriggerStep);

public:
    Ref<EventObjectSetting> triggerObject = MakeDefault();
    Needed neededTags = Needed::All;
    List<std::string> tags;

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Trigger"); }

protected:
    /// The triggers that count: present, active, and with the wanted tags when there are any.
    List<Ref<CombatantTriggerComponent>> Triggers(Ref<BaseEvent> event);
};

class InCombatantTriggerStep : public CombatantTriggerStep {
    QARN_DECLARE(InCombatantTriggerStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Needed needed = Needed::All;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CombatantTriggerTimeStep : public CombatantTriggerStep {
    QARN_DECLARE(CombatantTriggerTimeStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Needed needed = Needed::All;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class HasCombatantTriggerStep : public CombatantTriggerStep {
    QARN_DECLARE(HasCombatantTriggerStep);

public:
    Needed needed = Needed::All;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Keeps the combatants inside the triggers in selected data.
class SelectCombatantTriggerStep : public InstantStep {
    QARN_DECLARE(SelectCombatantTriggerStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    Ref<EventObjectSetting> triggerObject = MakeDefault();
    bool checkTime = false;
    Ref<EventValueCheck> check = MakeDefault();
    Needed neededTags = Needed::All;
    List<std::string> tags;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Trigger"); }
    /// A cleared selection asks for no trigger.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "triggerObject" && changeType == ListChangeType::Clear;
    }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
