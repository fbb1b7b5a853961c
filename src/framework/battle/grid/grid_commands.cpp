/*
 * Names the fields that the grid's player commands keep in their data; each command builds on
 * GridCommand and so shares its camera and info box settings.
 */
#include "framework/battle/grid/grid_commands.h"

namespace QarnFramework {

QARN_CLASS(GridCommand, BaseData) {
    QARN_STORED(cameraControlTarget, ownControlTargetTransition, controlTargetTransition, showInfo, info);
}

QARN_CLASS(GridCombatantPlacementSettings, GridCommand) {}

// A setting added to this class has to be named in this list as well to be stored with the others.
QARN_CLASS(GridMoveCommandSettings, GridCommand) {
    QARN_STORED(useOnlyOnce, useOnlyOncePlayer, useOnlyOnceAlly, useOnlyOnceEnemy, markTargetCell, useShortestPath,
                moveToOwnCells, moveOverAllies, moveOverEnemies, squareDiagonalMove,
                squareDiagonalMoveBlockingCombatants, moveRange, heightLimit, battleAnimation);
}

QARN_CLASS(GridOrientationSelectionSettings, GridCommand) {
    QARN_STORED(blockDiagonalRotation);
}

QARN_CLASS(GridTargetCellSelectionSettings, GridCommand) {}

QARN_CLASS(GridExamineSettings, GridCommand) {
    QARN_STORED(alwaysActive, alwaysActiveDuringTargetSelection, targetExamineCell, targetExamineCellCombatant);
}

}  // namespace QarnFramework
