#include "framework/gui/boxes/gui_box_buttons.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxButton, BaseData) {
    QARN_STORED(anchor, bounds, settings, content);
}

QARN_CLASS(GUIBoxButtons, BaseData) {
    QARN_STORED(inactiveAlpha, useOk, ok, useCancel, cancel);
}

}  // namespace QarnFramework
