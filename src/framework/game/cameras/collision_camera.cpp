#include "framework/game/cameras/collision_camera.h"

namespace QarnFramework {

QARN_CLASS(CollisionCameraSettings, BaseData) {
    QARN_STORED(enable);
}

QARN_CLASS(CollisionCamera, Component) {
    QARN_HOLDS(camera);
}

}  // namespace QarnFramework
