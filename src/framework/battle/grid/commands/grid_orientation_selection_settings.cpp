#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"

namespace QarnFramework {

QARN_CLASS(GridOrientationSelectionSettings, GridAcceptCommand) {
    QARN_STORED(onlyNeighbourCells, blockActionUse, rotateOnSelection, blockDiagonalRotation, examineCell,
                examineCellCombatant);
    QARN_HOLDS(notify);
}

}  // namespace QarnFramework
