#include "framework/game/cameras/smooth_look_at.h"

namespace QarnFramework {

QARN_CLASS(LookCameraSettings, BaseData) {
    QARN_STORED(useUnscaledTime);
}

QARN_CLASS(SmoothLookAt, BaseCameraControl) {}

}  // namespace QarnFramework
