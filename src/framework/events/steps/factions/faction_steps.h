/*
 * Declares the settings and hooks of the steps, which are all listed under one family. Those that
 * change something derive from InstantStep and override Apply, and those that test derive from
 * ConditionStep and override Holds. The public fields are the settings and start with defaults.
 * Where a side can come from combatants or from a fixed ID, LeavesSelectionUnused tells which
 * selection has no effect at the moment.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps that change and test the factions of groups, the sympathy between factions, and enmity.

namespace QarnFramework::Events::Steps {

class ChangeFactionStep : public InstantStep {
    QARN_DECLARE(ChangeFactionStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    // The default of 0 counts as a faction, since only negative IDs are taken as none.
    int factionID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Faction"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CheckFactionStep : public ConditionStep {
    QARN_DECLARE(CheckFactionStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int factionID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Faction"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ChangeFactionSympathyStep : public InstantStep {
    QARN_DECLARE(ChangeFactionSympathyStep);

public:
    bool useActor = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int factionID = 0;
    bool useActor2 = false;
    Ref<EventObjectSetting> usedObject2 = MakeDefault();
    int factionID2 = 0;
    Ref<EventFloat> value = MakeDefault();
    SimpleOperator op = SimpleOperator::Add;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Faction"); }
    // The strings are the names of the selection fields and must change with them. With `useActor`
    // off and `useActor2` on, "usedObject" gives true and "usedObject2" false; any other name
    // gives false.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return (selection == "usedObject" && !useActor) || (selection == "usedObject2" && !useActor2);
    }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CheckFactionSympathyStep : public ConditionStep {
    QARN_DECLARE(CheckFactionSympathyStep);

public:
    bool useActor = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int factionID = 0;
    bool useActor2 = false;
    Ref<EventObjectSetting> usedObject2 = MakeDefault();
    int factionID2 = 0;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Faction"); }
    // A selection is idle while its flag is off, because Holds then takes the fixed ID and never
    // evaluates the combatants of that side.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return (selection == "usedObject" && !useActor) || (selection == "usedObject2" && !useActor2);
    }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class IsEnemyStep : public ConditionStep {
    QARN_DECLARE(IsEnemyStep);

public:
    Needed needed = Needed::One;
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();

    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Faction"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
