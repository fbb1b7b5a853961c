#include "framework/game/cameras/smooth_follow.h"

namespace QarnFramework {

QARN_CLASS(FollowCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, distance, height, heightDamping, rotationDamping);
}

QARN_CLASS(SmoothFollow, BaseCameraControl) {
    QARN_STORED(onChild, distance, height, heightDamping, rotationDamping);
}

}  // namespace QarnFramework
