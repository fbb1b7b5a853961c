#include "framework/battle/grid/battle_grid_formation.h"

namespace QarnFramework {

QARN_CLASS(BattleGridFormation, BaseIndexData) {
    QARN_STORED(name, allowRearranging, rearrangeUseRequired, rows, columns, leader, position, callEffect, breakEffect,
                finishedEffectOnlyFilled, finishedEffectCheckRotation, finishedEffect, endFinishedEffect);
}

QARN_CLASS(BattleGridFormationsSettings, Registry<BattleGridFormation>) {}

QARN_CLASS(BattleGridFormationLeader, BaseData) {
    QARN_STORED(isGroupLeader, isLocalSpace, onDeath, fromPositions, ignoreRequirements, newLeaderRequirement, row,
                column);
}

QARN_CLASS(BattleGridFormationPosition, BaseData) {
    QARN_STORED(priority, fromPositions, freeOnDeath, setRotation, rotation, useRequirements, ignoreRequirements,
                requirement, coord);
}

}  // namespace QarnFramework
