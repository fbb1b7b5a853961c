#include "framework/battle/grid/grid_cell_area_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridCellAreaSettings, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(type, minDistance, maxDistance, gridRange);
    QARN_HOLDS(templateSettings);
}

}  // namespace QarnFramework
