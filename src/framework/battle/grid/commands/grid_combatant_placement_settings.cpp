#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridCombatantPlacementInfo, BaseData) {
    QARN_STORED(isAcceptDialogue, showDuringSelection, showDuringPlacement, showDuringOrientation, info);
}

QARN_CLASS(GridCombatantPlacementSettings, GridAcceptCommand) {
    QARN_STORED(selectBattleGroup, useWholeGroup, showSelection, combatantSorter, rememberCell, placeOnSelection,
                allowCancelCell, examineCell, examineCellCombatant, selectOrientation, allowCancelOrientation,
                combatantInfoDisplay);
    QARN_STORED_WITH(combatantSelectionID, Id(QarnDataType::CombatantSelection));
    QARN_HOLDS(originalBattleGroup, selectedCombatant, forcePlaceCombatants, availableCombatants, placedCombatants,
               notify, availableCells);
}

}  // namespace QarnFramework
