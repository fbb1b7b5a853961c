#include "framework/game/cameras/camera_event.h"

namespace QarnFramework {

QARN_CLASS(CameraEvent, Component) {
    QARN_STORED(mainCamera, cameraTag, cameraName, inBlockedControls, onObject, placementObject, foV, lookAt, camPosID,
                resetPosition, useEventObject, updatePosition, interpolate, easeType, time);
    QARN_HOLDS(foundCamera, cameraPosition, mover);
}

}  // namespace QarnFramework
