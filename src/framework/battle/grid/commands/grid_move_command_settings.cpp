#include "framework/battle/grid/commands/grid_move_command_settings.h"

namespace QarnFramework {

QARN_CLASS(GridMoveCommandSettings, GridAcceptCommand) {
    QARN_STORED(useOnlyOnce, useOnlyOncePlayer, useOnlyOnceAlly, useOnlyOnceEnemy, markTargetCell, allowCancel,
                blockActionUse, startFromUser, rotateToCell, gridRotation, examineCell, examineCellCombatant,
                useShortestPath, moveToOwnCells, moveOverAllies, moveOverEnemies, squareDiagonalMove,
                squareDiagonalMoveBlockingCombatants, moveRange, heightLimit, battleAnimation, infoOnlyAvailableCells);
    QARN_HOLDS(shortcut, pathFinder, notify, path);
}

}  // namespace QarnFramework
