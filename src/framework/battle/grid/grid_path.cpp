#include "framework/battle/grid/grid_path.h"

namespace QarnFramework {

QARN_CLASS(GridPath, Managed) {
    QARN_HOLDS(user, path, targetCell);
}

}  // namespace QarnFramework
