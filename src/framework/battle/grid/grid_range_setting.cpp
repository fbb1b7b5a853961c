#include "framework/battle/grid/grid_range_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridLineOfSight, BaseData) {
    QARN_STORED_WITH(losCellType, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(visibleCellArea, losBlockedCells, losPassableCells, losAlliedCombatants, losAlliedIgnoreDistance,
                losEnemyCombatants, losEnemyIgnoreDistance, losCheckCellTypes);
}

QARN_CLASS(GridShapeCell, BaseData) {
    QARN_STORED(selected, coord);
}

QARN_CLASS(GridShapeMask, BaseData) {
    QARN_STORED(range, cell);
}

QARN_CLASS(GridRangeSetting, BaseData) {
    QARN_STORED(gridShapeType, ignoreSizeCells, gridRange, minDistance, addOriginCell, addEmptyCells, addOccupiedCells,
                addBlockedCells, addNotPassableCells, blockDiagonalDistance1, shapeLocalSpace, inUserSpace,
                useLineOfSight, lineOfSight, checkHeight, heightCheck, gridShapeMask, checkVariables,
                variableCondition);
}

}  // namespace QarnFramework
