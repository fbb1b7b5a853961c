#include "framework/battle/grid/grid_cell_event.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridCellEvent, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(type, startType, ability, animateAbility, combatantSetting, statusEffect, gameEvent);
}

QARN_CLASS(TemporaryGridCellEvent, GridCellEvent) {
    QARN_HOLDS(cell);
}

QARN_CLASS(GridCellEventCall, Managed) {
    QARN_HOLDS(cell, settings);
}

QARN_CLASS(GridCellEventHandler, Managed) {
    QARN_HOLDS(cellEvents, targets, finishedCallback);
}

}  // namespace QarnFramework
