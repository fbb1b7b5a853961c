#include "framework/battle/grid/battle_grid_component.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellRow, BaseData) {
    QARN_STORED(cell);
}

QARN_CLASS(BattleGridComponent, Component) {
    QARN_STORED(autoShowGrid, cellRow, connectionsInitialized, noBlockedConnections);
}

}  // namespace QarnFramework
