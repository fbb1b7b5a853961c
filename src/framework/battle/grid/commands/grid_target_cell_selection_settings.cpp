#include "framework/battle/grid/commands/grid_target_cell_selection_settings.h"

namespace QarnFramework {

QARN_CLASS(GridTargetCellSelectionSettings, GridAcceptCommand) {
    QARN_STORED(allowCancel, blockActionUse, startFromUser, rotateToCell, gridRotation, examineCell,
                examineCellCombatant);
    QARN_HOLDS(shortcut, targetSettings, notify, useRangeCells, affectRangeCells, availableTargets);
}

}  // namespace QarnFramework
