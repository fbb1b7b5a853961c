#include "framework/battle/systems/system_records.h"

#include "framework/battle/actions/action_cost.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BattleSystemCheck, BaseData) {
    QARN_STORED(turnBased, activeTime, realTime, phase, gridBattles);
}

QARN_CLASS(ActionTimeSettings, BaseData) {
    QARN_STORED(useActionTime, keepUnusedTime, decreaseType, actionTime);
}

QARN_CLASS(ActionsPerTurnSettings, BaseData) {
    QARN_STORED(actionsPerTurn, addActionsPerTurn, defaultActionCostSetting, ownAbilityCost, defaultAbilityCostSetting,
                ownItemCost, defaultItemCostSetting, ownDefendCost, defendCostSetting, ownEscapeCost, escapeCostSetting,
                ownNoneCost, noneCostSetting, ownChangeMemberCost, changeMemberCostSetting, ownGridMoveCost,
                gridMoveCostSetting);
}

bool BattleSystemCheck::Check() {
    auto battle = Qarn::Battle();
    const bool matches = (turnBased && battle->IsTurnBased()) || (activeTime && battle->IsActiveTime()) ||
                         (realTime && battle->IsRealTime()) || (phase && battle->IsPhase());
    if (!matches) {
        return false;
    }
    switch (gridBattles) {
        case Consider::Yes:
            return !battle->Grid().IsNull();
        case Consider::No:
            return battle->Grid().IsNull();
        default:
            return true;
    }
}

void ActionTimeSettings::SetActionTime(Ref<Combatant> combatant) {
    if (!combatant || !useActionTime) {
        return;
    }
    auto setting = combatant->Setting();
    auto source = setting && setting->ownActionTime && setting->actionTime ? setting->actionTime : actionTime;
    combatant->Battle()->InitActionTime(source->GetValue(combatant, combatant), keepUnusedTime);
}

bool ActionTimeSettings::CanDecrease(Ref<Combatant> combatant) {
    if (!combatant || !useActionTime) {
        return false;
    }
    auto battle = combatant->Battle();
    if (!battle->ActionTimeRunning() || battle->ActionTime() <= 0.0f) {
        return false;
    }
    switch (decreaseType) {
        case ActionTimeDecreaseType::Always:
            return true;
        case ActionTimeDecreaseType::WhileChoosing:
            return combatant->Actions()->IsChoosing();
        case ActionTimeDecreaseType::WhileInAction:
            return combatant->Actions()->ActionState() == CombatantActionState::InAction;
        default:
            return false;
    }
}

void ActionsPerTurnSettings::SetActionsPerTurn(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    auto battle = combatant->Battle();
    const float value = actionsPerTurn->GetValue(combatant, combatant);
    battle->SetActionBar(addActionsPerTurn ? battle->ActionBar() + value : value);
    battle->SetUsedActionBar(0.0f);
    battle->SetMaxActionBar(battle->ActionBar());
    battle->SetReceiveActionsPerTurn(false);
}

}  // namespace QarnFramework
