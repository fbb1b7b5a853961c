#include "framework/items/shortcuts/grid_command_shortcut.h"

namespace QarnFramework {

QARN_CLASS(GridMoveShortcut, ActionCommandShortcut) {
    QARN_HOLDS(gridMove);
}

QARN_CLASS(GridOrientationShortcut, CommandShortcut) {}

QARN_CLASS(GridExamineShortcut, CommandShortcut) {}

}  // namespace QarnFramework
