#include "framework/battle/grid/battle_grid_component.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellRow, BaseData) {
    QARN_STORED(cell);
}

QARN_CLASS(BattleGridComponent, Component) {
    QARN_STORED(rows, columns, positionAnchor, generateKeepOldCells, useSlope, cellTypeID, emptyCellTypeID,
                useBlockedType, blockedTypeSlope, blockedCellTypeID, rayLayerMask, raySourceOffset, rayDistance,
                rayHitOffset, useBlockedLayerMask, blockedLayerMask, useEmptyLayerMask, emptyLayerMask, sphereCastSize,
                showEditorGrid, showEditorModels, showEditorUnselected, autoShowGrid, cellRow, connectionsInitialized,
                noBlockedConnections);
    QARN_HOLDS(gridChangedHandler, cellLookup, deploymentCells, lineHighlight);
}

}  // namespace QarnFramework
