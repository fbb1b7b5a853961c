#include "framework/battle/grid/combatant_grid.h"

namespace QarnFramework {

QARN_CLASS(StoredCell, Managed) {}

QARN_CLASS(CombatantGrid, Managed) {
    QARN_HOLDS(owner, gridCell, sizeGridCells, cellMarkedForAI, guestGridCells, storedCell);
}

}  // namespace QarnFramework
