/*
 * Changes and clears the battle counts kept by combatants, and adds, removes, resets and tests
 * their action combos. Each step looks up its combatants from the event when it runs and then
 * works on the statistic or actions object of each one, so the steps share state only through the
 * combatants. The statistic steps first ask the battle settings whether statistics are counted and
 * do nothing if not; the combo steps have no such condition. The combo test changes nothing and
 * gives its answer to `ConditionStep`.
 */
#include "framework/events/steps/battle/battle_statistic_steps.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeBattleStatisticStep, InstantStep) {
    QARN_STORED(statisticKey, valueSource, floatOperator, value, usedObject, useTotalChange, otherObject);
    QARN_MEANS(statisticKey,
               "The key of the battle statistic changed, as the battle settings' counted status values name it.");
    QARN_MEANS(valueSource, "Which count changes: the fall received or given, or the rise received or given.");
    QARN_MEANS(floatOperator, "How `value` goes into the count: added, set and so on.");
    QARN_MEANS(value, "The amount that goes into the count, cut to a whole number.");
    QARN_MEANS(
        usedObject,
        "The combatants whose statistic changes; nothing changes while the battle settings count no statistics.");
    QARN_MEANS(useTotalChange,
               "Changes the combatant's total count; off, its count against each of `otherObject`, which needs "
               "counting per opponent.");
    QARN_MEANS(otherObject, "Without `useTotalChange`, the opponents whose counts change.");
}

QARN_CLASS(ClearBattleStatisticStep, InstantStep) {
    QARN_STORED(clearAll, statisticKey, usedObject);
    QARN_MEANS(clearAll, "Clears every battle statistic of the combatants, not only `statisticKey`.");
    QARN_MEANS(statisticKey, "Without `clearAll`, the key of the battle statistic cleared.");
    QARN_MEANS(usedObject, "The combatants whose battle statistics are cleared.");
}

QARN_CLASS(ActionComboStep, InstantStep) {
    QARN_STORED_WITH(comboID, Id(QarnDataType::ActionCombo));
    QARN_STORED(usedObject);
    QARN_MEANS(comboID, "The action combo the combatants gain or lose.");
    QARN_MEANS(usedObject, "The combatants who gain or lose the action combo.");
}

// Stores nothing further: the combo and the combatants are registered by `ActionComboStep`, and
// only `Apply` differs between adding and removing.
QARN_CLASS(AddActionComboStep, ActionComboStep) {}

QARN_CLASS(RemoveActionComboStep, ActionComboStep) {}

QARN_CLASS(ResetActionCombosStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants whose action combos all start again at their first stage.");
}

QARN_CLASS(HasActionComboStep, ConditionStep) {
    QARN_STORED_WITH(comboID, Id(QarnDataType::ActionCombo));
    QARN_STORED(needed, usedObject);
    QARN_MEANS(comboID, "The action combo the combatants must have.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must have it; with none found the test fails.");
    QARN_MEANS(usedObject, "The combatants tested.");
}

namespace {

Ref<BattleStatisticSettings> Statistics() {
    return Qarn::BattleSettings()->battleStatistics;
}

}  // namespace

// Battle statistics

void ChangeBattleStatisticStep::Apply(Ref<BaseEvent> event) {
    auto settings = Statistics();
    // Total counts need only `useStatictics`; counts per opponent need `usePerCombatant` as well.
    // Both are tested before any combatant is looked up.
    if (!settings->useStatictics || !(useTotalChange || settings->usePerCombatant)) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto values = combatant->Battle()->Statistic()->Get(statisticKey);
        // The total is changed once for each combatant, and `otherObject` isn't read at all.
        if (useTotalChange) {
            Change(event, values->Total());
            continue;
        }
        // Changes one count for each pair: two combatants and three opponents make six changes.
        // The combatant's total isn't adjusted along with them here.
        for (auto opponent : SelectedCombatants(event, otherObject)) {
            Change(event, values->PerCombatant(opponent));
        }
    }
}

// Works on a single count, for both the total and the per-opponent way. `counter` is a copy, so
// the result has to be written back with `SetValue` or it would be lost. With a count of 10 and a
// `value` of 2.7, the value is cut to 2, so adding gives 12 and setting gives 2. The value is read
// anew for each count.
void ChangeBattleStatisticStep::Change(Ref<BaseEvent> event, Ref<ValueStatistic> statistic) {
    // A count that doesn't exist is passed over, and `value` isn't read for it.
    if (!statistic) {
        return;
    }
    int counter = statistic->GetValue(valueSource);
    ValueHelper::UseOperator(counter, ToInt(value->GetValue(event)), floatOperator);
    statistic->SetValue(valueSource, counter);
}

void ClearBattleStatisticStep::Apply(Ref<BaseEvent> event) {
    if (!Statistics()->useStatictics) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto statistic = combatant->Battle()->Statistic();
        // With `clearAll` on, `statisticKey` is ignored; otherwise the combatant's statistics
        // under other keys stay.
        if (clearAll) {
            statistic->Clear();
        } else {
            statistic->Clear(statisticKey);
        }
    }
}

// Action combos

void AddActionComboStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        combatant->Actions()->AddActionCombo(comboID);
    }
}

void RemoveActionComboStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        combatant->Actions()->RemoveActionCombo(comboID);
    }
}

void ResetActionCombosStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        combatant->Actions()->ResetActionCombos();
    }
}

bool HasActionComboStep::Holds(Ref<BaseEvent> event) {
    // An empty selection has to be answered explicitly, because "all of them have it" would
    // otherwise hold for nobody at all. The test only asks each combatant for the combo and leaves
    // the counting to `needed`.
    return Satisfies(needed, SelectedCombatants(event, usedObject), /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) { return combatant->Actions()->HasActionCombo(comboID); });
}

}  // namespace QarnFramework::Events::Steps
