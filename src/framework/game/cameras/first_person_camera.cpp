#include "framework/game/cameras/first_person_camera.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(FirstPersonCameraSettings, BaseData) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
}

QARN_CLASS(FirstPersonCamera, BaseCameraControl) {}

}  // namespace QarnFramework
