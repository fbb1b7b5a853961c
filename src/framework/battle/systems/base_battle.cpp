#include "framework/battle/systems/base_battle.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/ai_decision_time.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle_records.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BaseBattle, BaseData) {
    QARN_STORED_WITH(battleMenuKey, Id(QarnDataType::InputKey));
    QARN_STORED(playerControl, playerControlAllowTurn, playerBattleMenu, transferPlayerControl, cameraControl,
                cameraControlAllowTurn, cameraBattleMenu, aiDecisionTime, allowMoveAI, blockInBattleMoveAI,
                allowInTurnMoveAI, useMoveAIRange, moveAIRange, startEvent, victoryEvent, escapeEvent, defeatEvent,
                leaveArenaEvent, useLeaveArena, leaveArenaRange, useLeaveArenaNonPlayer, leaveArenaDestroyNonPlayer,
                leaveArenaDistanceToPlayer, leaveArenaRangeNonPlayer, gainsUseInventoryAddType, gainsCollectImmediately,
                collectGains, gainsDropItems, gainsDropAI, gainsDropRecipes);
    QARN_STORED(gainsDropMoney, playerAutoGridMove, canCancelAutoGridMove, gridTurnEndOrientation, bonuses, canCounter,
                defeatPlayerDead, deathImmediately, endImmediately, defendFirst, escapeFirst, changeMemberFirst);
    QARN_HOLDS(groupAuto);
}

void BaseBattle::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool gainsStack = false;
    if (data->Get("gainsStack", gainsStack)) {
        gainsUseInventoryAddType = gainsStack;
    }
    bool showText = false;
    if (gainsCollectImmediately && data->Get("gainsShowText", showText)) {
        collectGains = Make<CollectBattleGainsSettings>();
        collectGains->display = showText;
        data->Get("gainsAutoClose", collectGains->autoClose);
        data->Get("gainsAutoCloseTime", collectGains->closeTime);
        data->Get("gainsAutoCloseBlockAccept", collectGains->blockAccept);
    }
    startEvent->Upgrade(data, "startEvent");
    victoryEvent->Upgrade(data, "victoryEvent");
    escapeEvent->Upgrade(data, "escapeEvent");
    defeatEvent->Upgrade(data, "defeatEvent");
    leaveArenaEvent->Upgrade(data, "leaveArenaEvent");
}

void BaseBattle::StartBattle(bool /*changed*/) {
    groupAuto.Clear();
}

void BaseBattle::EndBattle() {
    groupAuto.Clear();
}

void BaseBattle::SetDecisionTime(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    auto setting = combatant->Setting();
    auto source =
        setting && setting->ownAIDecisionTime && setting->aiDecisionTime ? setting->aiDecisionTime : aiDecisionTime;
    combatant->AI()->SetDecisionTime(source->GetTime(combatant));
}

void BaseBattle::SetGroupAuto(Ref<Combatant> combatant) {
    groupAuto = combatant->Group()->GetBattle();
    groupAuto.Remove(combatant);
}

bool BaseBattle::IsGroupAuto(Ref<Combatant> combatant) {
    return groupAuto.Remove(combatant);
}

void BaseBattle::CombatantLeftBattleGroup(Ref<Combatant> combatant) {
    groupAuto.Remove(combatant);
}

void BaseBattle::PerformAction(Ref<BaseAction> action) {
    if (action) {
        action->PerformAction();
        PerformingAction(action);
    } else {
        ActionFinished({});
    }
}

void BaseBattle::PerformNextAction() {
    Qarn::StartRoutine(PerformNextAction2());
}

Routine BaseBattle::PerformNextAction2() {
    co_await NextFrame();
    PerformNextAction3();
}

}  // namespace QarnFramework
