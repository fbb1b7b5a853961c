#include "framework/game/cameras/collision_camera.h"

namespace QarnFramework {

QARN_CLASS(CollisionCameraSettings, BaseData) {
    QARN_STORED(enable, type, layerMask, moveTowards, viewSize, childName);
}

QARN_CLASS(CollisionCamera, Component) {
    QARN_STORED(type, layerMask, moveTowards, viewSize, childName);
    QARN_HOLDS(camera);
}

}  // namespace QarnFramework
