#include "framework/battle/grid/grid_cell_event.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridCellEvent, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(type, startType, ability, animateAbility, combatantSetting, statusEffect, gameEvent);
}

QARN_CLASS(TemporaryGridCellEvent, GridCellEvent) {}

QARN_CLASS(GridCellEventHandler, Managed) {}

}  // namespace QarnFramework
