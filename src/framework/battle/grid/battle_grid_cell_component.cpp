#include "framework/battle/grid/battle_grid_cell_component.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellComponent, Component) {
    QARN_STORED(parentGrid, connections, row, column, cellTypeID, ownDeployment, deployment, setSpawnRotation,
                spawnRotation, ownBlockedSettings, blocked, passable, blockDiagonalMove, serialize_cellEvent,
                modelInstance);
    QARN_HOLDS(cellEvent, cellTypeSettings, temporaryCellEvents, combatant, markedForCombatant, markedForAI,
               guestCombatants, highlight);
}

}  // namespace QarnFramework
