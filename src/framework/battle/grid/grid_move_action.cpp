#include "framework/battle/grid/grid_move_action.h"

namespace QarnFramework {

QARN_CLASS(GridMoveAction, BaseAction) {
    QARN_HOLDS(gridMoveShortcut);
}

}  // namespace QarnFramework
