#include "framework/battle/grid/battle_grid_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleGridSettings, BaseData) {
    QARN_STORED(type, squareDiagonalDistanceOne, hexagonalType, cellSize, cellOffset, horizontalPlane, rayLayerMask,
                rayDistance, cellSelection, orientationSelection, combatantPlacement, moveCommand, targetCellSelection,
                examine);
    QARN_HOLDS(selectingCombatant, selectedCell);
}

}  // namespace QarnFramework
