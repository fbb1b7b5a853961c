#include "framework/game/cameras/base_camera_control.h"

namespace QarnFramework {

QARN_CLASS(CameraControlTargetTransition, BaseData) {
    QARN_STORED(enabled, time, perWorldUnit, usePosition, positionEaseType, useRotation, rotationEaseType);
}

QARN_CLASS(BaseCameraControl, Component) {
    QARN_STORED(cameraTarget, useUnscaledTime);
    QARN_HOLDS(targetTransition);
}

QARN_CLASS(NoCameraControl, Component) {}

}  // namespace QarnFramework
