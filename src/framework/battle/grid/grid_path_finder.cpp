#include "framework/battle/grid/grid_path_finder.h"

namespace QarnFramework {

QARN_CLASS(GridPathFinder, Managed) {
    QARN_HOLDS(availableTargets, blockedCells, passableCells, cameFrom, user, startCell, frontier, current, toCell,
               currentCell, occupantCheck, cellCheck, cellUse, cellUseCheck, heightDistanceCheck);
}

}  // namespace QarnFramework
