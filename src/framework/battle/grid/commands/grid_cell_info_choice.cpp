#include "framework/battle/grid/commands/grid_cell_info_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridCellInfoChoice, BaseData) {
    QARN_STORED(uiHidesBox, toggleKey, showForEmpty, showForOccupied, showForMarked, showForGuests, atCellObject,
                childName, positionOffset, useTitle, title, infoText);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_HOLDS(box, combatant, gridCell);
}

}  // namespace QarnFramework
