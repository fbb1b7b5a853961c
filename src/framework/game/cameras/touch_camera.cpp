#include "framework/game/cameras/touch_camera.h"

namespace QarnFramework {

QARN_CLASS(MouseCameraSettings, BaseData) {
    QARN_STORED(useUnscaledTime);
}

QARN_CLASS(TouchCamera, BaseCameraControl) {}

}  // namespace QarnFramework
