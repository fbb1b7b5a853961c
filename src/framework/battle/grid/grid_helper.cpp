#include "framework/battle/grid/grid_helper.h"

namespace QarnFramework {

QARN_CLASS(GridHelperBase, Managed) {}

QARN_CLASS(SquareGridHelper, GridHelperBase) {}

QARN_CLASS(HexagonalGridHelper, GridHelperBase) {}

}  // namespace QarnFramework
