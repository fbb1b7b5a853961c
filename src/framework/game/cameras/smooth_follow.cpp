#include "framework/game/cameras/smooth_follow.h"

namespace QarnFramework {

QARN_CLASS(FollowCameraSettings, BaseData) {
    QARN_STORED(useUnscaledTime);
}

QARN_CLASS(SmoothFollow, BaseCameraControl) {}

}  // namespace QarnFramework
