#include "framework/battle/grid/line_grid_highlight.h"

namespace QarnFramework {

QARN_CLASS(LineGridHighlight, BaseData) {
    QARN_STORED(model, positionOffset, distanceToCenter, mergeDistance, enclosedCells);
}

QARN_CLASS(RuntimeLineGridHighlight, Managed) {
    QARN_HOLDS(settings, cellHash, cells, model, spawnedModels);
}

QARN_CLASS(RuntimeLineGridHighlight::Edge, Managed) {
    QARN_HOLDS(cell, toCell);
}

QARN_CLASS(RuntimeLineGridHighlight::EdgeSquare, RuntimeLineGridHighlight::Edge) {}

QARN_CLASS(RuntimeLineGridHighlight::EdgeHex, RuntimeLineGridHighlight::Edge) {}

}  // namespace QarnFramework
