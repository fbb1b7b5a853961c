#include "framework/game/cameras/touch_camera.h"

namespace QarnFramework {

QARN_CLASS(MouseCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, distance, height, minHeight, maxHeight, heightDamping, mouseTouch,
                allowRotation, rememberRotation, rotation, rotationDamping, cameraTargetChangeResetRotation,
                cameraTargetChangeBlockRotation, rotationFactor, allowZoom, rememberZoom, cameraTargetChangeResetZoom,
                cameraTargetChangeBlockZoom, zoomFactor, zoomAxis, zoomKeyChange, limitChange);
}

QARN_CLASS(TouchCamera, BaseCameraControl) {
    QARN_STORED(onChild, distance, height, minHeight, maxHeight, heightDamping, mouseTouch, allowRotation,
                rememberRotation, rotation, rotationDamping, cameraTargetChangeResetRotation,
                cameraTargetChangeBlockRotation, rotationFactor, allowZoom, rememberZoom, cameraTargetChangeResetZoom,
                cameraTargetChangeBlockZoom, zoomFactor, zoomAxis, zoomKeyChange, limitChange);
}

}  // namespace QarnFramework
