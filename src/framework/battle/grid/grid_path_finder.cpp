#include "framework/battle/grid/grid_path_finder.h"

namespace QarnFramework {

QARN_CLASS(GridPathFinder, Managed) {}

}  // namespace QarnFramework
