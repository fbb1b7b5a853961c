#include "framework/battle/systems/base_battle.h"

#include "framework/core/data_type.h"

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

}  // namespace QarnFramework
