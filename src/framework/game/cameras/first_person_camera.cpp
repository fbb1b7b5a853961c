#include "framework/game/cameras/first_person_camera.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(FirstPersonCameraSettings, BaseData) {
    QARN_STORED(onChild, offset, lockCursor);
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(verticalInvert, verticalSensitivity);
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(horizontalInvert, horizontalSensitivity);
}

QARN_CLASS(FirstPersonCamera, BaseCameraControl) {
    QARN_STORED(onChild, offset, lockCursor, verticalAxis, verticalInvert, verticalSensitivity, horizontalAxis,
                horizontalInvert, horizontalSensitivity);
}

}  // namespace QarnFramework
