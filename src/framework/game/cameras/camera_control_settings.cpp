#include "framework/game/cameras/camera_control_settings.h"

namespace QarnFramework {

QARN_CLASS(CameraControlSettings, BaseData) {
    QARN_STORED(type, sceneChangeBlockControl, followControl, lookControl, mouseControl, firstPersonControl,
                topDownBorderControl, targetTransition, collisionCamera);
}

}  // namespace QarnFramework
