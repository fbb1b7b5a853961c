#include "framework/battle/grid/cube_coord.h"

namespace QarnFramework {

QARN_CLASS(CubeCoordData, BaseData) {
    QARN_STORED(x, y, z);
}

}  // namespace QarnFramework
