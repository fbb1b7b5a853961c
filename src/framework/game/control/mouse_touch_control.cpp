#include "framework/game/control/mouse_touch_control.h"

namespace QarnFramework {

QARN_CLASS(MouseTouchControl, BaseData) {
    QARN_STORED(useClick, mouseClick, useTouch, touchCount, clickCount, timeout, allModes, mode, pressedCursorOver);
}

}  // namespace QarnFramework
