#include "framework/battle/grid/battle_grid_cell_component.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellComponent, Component) {
    QARN_STORED(parentGrid, connections, row, column, cellTypeID, setSpawnRotation, spawnRotation, ownBlockedSettings,
                blocked, passable, blockDiagonalMove);
    QARN_HOLDS(combatant);
}

}  // namespace QarnFramework
