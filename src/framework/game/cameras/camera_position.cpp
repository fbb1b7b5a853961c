#include "framework/game/cameras/camera_position.h"

namespace QarnFramework {

QARN_CLASS(CameraPosition, BaseIndexData) {
    QARN_STORED(name, childName, localSpace, ignoreScale, position, rotation, rotationIsOffset, lookAt, ignoreXRotation,
                ignoreYRotation, ignoreZRotation, setFoV, fieldOfView);
}

}  // namespace QarnFramework
