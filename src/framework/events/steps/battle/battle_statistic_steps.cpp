#include "framework/events/steps/battle/battle_statistic_steps.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeBattleStatisticStep, InstantStep) {
    QARN_STORED(statisticKey, valueSource, floatOperator, value, usedObject, useTotalChange, otherObject);
}

QARN_CLASS(ClearBattleStatisticStep, InstantStep) {
    QARN_STORED(clearAll, statisticKey, usedObject);
}

QARN_CLASS(ActionComboStep, InstantStep) {
    QARN_STORED(comboID, usedObject);
}

QARN_CLASS(AddActionComboStep, ActionComboStep) {}

QARN_CLASS(RemoveActionComboStep, ActionComboStep) {}

QARN_CLASS(ResetActionCombosStep, InstantStep) {
    QARN_STORED(usedObject);
}

QARN_CLASS(HasActionComboStep, ConditionStep) {
    QARN_STORED(comboID, needed, usedObject);
}

namespace {

Ref<BattleStatisticSettings> Statistics() {
    return Qarn::BattleSettings()->battleStatistics;
}

}  // namespace

// Battle statistics

void ChangeBattleStatisticStep::Apply(Ref<BaseEvent> event) {
    auto settings = Statistics();
    if (!settings->useStatictics || !(useTotalChange || settings->usePerCombatant)) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto values = combatant->Battle()->Statistic()->Get(statisticKey);
        if (useTotalChange) {
            Change(event, values->Total());
            continue;
        }
        for (auto opponent : SelectedCombatants(event, otherObject)) {
            Change(event, values->PerCombatant(opponent));
        }
    }
}

void ChangeBattleStatisticStep::Change(Ref<BaseEvent> event, Ref<ValueStatistic> statistic) {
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
    return Satisfies(needed, SelectedCombatants(event, usedObject), /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) { return combatant->Actions()->HasActionCombo(comboID); });
}

}  // namespace QarnFramework::Events::Steps
