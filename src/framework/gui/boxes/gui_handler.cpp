#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

QARN_CLASS(GUIHandler, Managed) {
    QARN_HOLDS(settings, screenFader, tooltipHandler, dragHandler, layers, layout, hud, focusedBox, cursorOverBox,
               dragBox, cursorTransform, cursorContent, notifications, newUIPool, canvas, eventSystem,
               notificationObject);
}

}  // namespace QarnFramework
