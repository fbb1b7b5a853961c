#include "framework/battle/grid/grid_move_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridMoveSettings, BaseData) {
    QARN_STORED_WITH(gridCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(moveType, targetType, ignoreBlockingCombatants, gridCellTypeNearest, gridCellTypeFromTarget,
                gridCellTypeUseDistance, gridCellTypeMinDistance, gridCellTypeMaxDistance, considerGridFormation,
                considerGridFormationCombatants, considerGridFormationReachable, considerGridFormationCellType,
                formationRotateToTarget, formationToNearest, blockTargetDiagonalDistance1, inMoveRange, directMoveOnly,
                markTargetCell, noMoveOver, avoidEnemies, avoidAllies, ignoreAvoidedCells, enemyAvoidRange,
                allyAvoidRange, targetCells, useEnemyDistance, enemyDistanceCheckPath, enemyDistanceIgnoreSizeCells,
                enemyDistanceMin, useEnemyDistanceMax);
    QARN_STORED(enemyDistanceMax, useLineOfSight, lineOfSight);
}

QARN_CLASS(GridMoveHeightLimit, BaseData) {
    QARN_STORED(limitUpwardMove, maxUpwardDistance, limitDownwardMove, maxDownwardDistance);
}

}  // namespace QarnFramework
