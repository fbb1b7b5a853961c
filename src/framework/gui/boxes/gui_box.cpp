#include "framework/gui/boxes/gui_box.h"

namespace QarnFramework {

QARN_CLASS(GUIBox, Managed) {
    QARN_HOLDS(lastSkin, uiComponent, worldObject, settings, guiLayer, content, usedSkin, atObject, relativeToBox,
               layout, layoutMove);
}

}  // namespace QarnFramework
