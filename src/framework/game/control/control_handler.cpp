#include "framework/game/control/control_handler.h"

namespace QarnFramework {

QARN_CLASS(ControlHandler, Managed) {
    QARN_HOLDS(cursorSettings, playerIC, playerControls, controlledPlayer, cameraControls, cameraControlTarget,
               cameraEvents, touchControl, blockingMouseTouch, lastTargetUser, blockPlayerChangedHandler,
               blockCameraChangedHandler, sceneChangeHandler, playerChangedHandler, sceneChangeInfoHandler);
}

}  // namespace QarnFramework
