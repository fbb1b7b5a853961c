#include "framework/game/cameras/smooth_look_at.h"

namespace QarnFramework {

QARN_CLASS(LookCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, smooth, damping);
}

QARN_CLASS(SmoothLookAt, BaseCameraControl) {
    QARN_STORED(onChild, damping, smooth);
}

}  // namespace QarnFramework
