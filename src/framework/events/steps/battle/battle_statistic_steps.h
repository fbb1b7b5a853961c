/*
 * Holds the settings of the steps that work on combatants' battle counts and action combos. The
 * settings are public fields that are filled when a step is loaded and read when it runs, in
 * `Apply` or, for the combo test, in `Holds`. Both statistic steps answer true to `ExecuteOnStop`,
 * while the combo steps keep their base's answer.
 */
#pragma once

#include "framework/battle/core/battle_statistic.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/variables/variables_enums.h"

// Steps that change and clear combatants' battle statistics, and add, remove, test and reset their action combos.

namespace QarnFramework::Events::Steps {

// As it starts out, the step sets the total count of falls received; it doesn't add to it.
class ChangeBattleStatisticStep : public InstantStep {
    QARN_DECLARE(ChangeBattleStatisticStep);

public:
    std::string statisticKey;
    ValueStatistic::Source valueSource = ValueStatistic::Source::DecreaseReceived;
    FormulaOperator floatOperator = FormulaOperator::Set;
    Ref<EventFloat> value = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useTotalChange = true;
    // Starts unset, unlike `usedObject`, since it is read only when `useTotalChange` is off, and
    // that is on by default.
    Ref<EventObjectSetting> otherObject;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Battle/Statistics"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Puts `value` into one count; an empty `statistic` is allowed and changes nothing.
    void Change(Ref<BaseEvent> event, Ref<ValueStatistic> statistic);
};

class ClearBattleStatisticStep : public InstantStep {
    QARN_DECLARE(ClearBattleStatisticStep);

public:
    bool clearAll = false;
    std::string statisticKey;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Battle/Statistics"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// A step on one action combo of each selected combatant.
class ActionComboStep : public InstantStep {
    QARN_DECLARE(ActionComboStep);

public:
    // Adding and removing share these settings and the family below; a derived step supplies only
    // its `Apply`.
    int comboID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Action Combo"); }
};

class AddActionComboStep : public ActionComboStep {
    QARN_DECLARE(AddActionComboStep);

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class RemoveActionComboStep : public ActionComboStep {
    QARN_DECLARE(RemoveActionComboStep);

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ResetActionCombosStep : public InstantStep {
    QARN_DECLARE(ResetActionCombosStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Action Combo"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasActionComboStep : public ConditionStep {
    QARN_DECLARE(HasActionComboStep);

public:
    int comboID = 0;
    // By default a single selected combatant without the combo makes the test fail.
    Needed needed = Needed::All;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Action Combo"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
