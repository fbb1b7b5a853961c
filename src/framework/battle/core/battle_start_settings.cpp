#include "framework/battle/core/battle_start_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleStartMoveDetection, BaseData) {
    QARN_STORED(range, needed, detection);
}

QARN_CLASS(AutoStartBattleSettings, BaseData) {
    QARN_STORED(onlyLeader, useNearestArena, arenaRange, useRange, range, useMoveDetection, moveDetection,
                requirementType, requirement);
}

QARN_CLASS(AutoJoinBattle, BaseData) {
    QARN_STORED(autoJoin, usePlayer, runningBattle, runnintBattleTimeout, runningBattleOwnPositionSpot, joinTurnOrder,
                range);
}

}  // namespace QarnFramework
