#pragma once

#include "framework/battle/fwd.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/variables/variables_enums.h"

// Steps that fill, change, collect, show and clear the gains of the battle.

namespace QarnFramework::Events::Steps {

/// Adds loot tables, item gains or the shortcuts of selected data to the battle's gains.
class AddLootStep : public InstantStep {
    QARN_DECLARE(AddLootStep);

public:
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    bool lootRandom = false;
    List<int> lootID;
    List<Ref<EventItemGain>> item;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// An experience reward for the selected combatants, or one for the whole group.
class AddExperienceRewardStep : public InstantStep {
    QARN_DECLARE(AddExperienceRewardStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !forCombatant;
    }
    int statusID = 0;
    bool forCombatant = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool splitExp = false;
    Ref<EventFloat> experience = MakeDefault();
    Ref<EventFloat> level = MakeDefault();
    Ref<EventFloat> classLevel = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AddNormalSVRewardStep : public InstantStep {
    QARN_DECLARE(AddNormalSVRewardStep);

public:
    int statusID = 0;
    Ref<EventFloat> value = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeExperienceRewardsStep : public InstantStep {
    QARN_DECLARE(ChangeExperienceRewardsStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !forCombatant;
    }
    int statusID = 0;
    bool forCombatant = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<EventFloat> change = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Add;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeNormalSVRewardsStep : public InstantStep {
    QARN_DECLARE(ChangeNormalSVRewardsStep);

public:
    int statusID = 0;
    Ref<EventFloat> change = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Add;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Empties the chosen parts of the gains that nobody has collected.
class ClearBattleGainsStep : public InstantStep {
    QARN_DECLARE(ClearBattleGainsStep);

public:
    bool clearLoot = true;
    bool clearExp = true;
    bool clearNormalSV = true;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CloseBattleGainsStep : public InstantStep {
    QARN_DECLARE(CloseBattleGainsStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Hands the gains to the player's group and shows them; with `wait` a shown dialogue holds the event until it closes.
class CollectBattleGainsStep : public BaseEventStep {
    QARN_DECLARE(CollectBattleGainsStep);

public:
    Ref<CollectBattleGainsSettings> collectGains = MakeDefault();
    bool wait = true;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }
};

/// Adds each selected combatant's loot and rewards to the gains, once for each combatant.
class GetCombatantGainsStep : public InstantStep {
    QARN_DECLARE(GetCombatantGainsStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Gains"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
