#include "framework/game/cameras/top_down_border_camera.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TopDownBorderCameraSettings, BaseData) {
    QARN_STORED_WITH(rotationResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(verticalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(centerPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(zoomResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(heightResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(distanceResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(useUnscaledTime, horizontalPlane);
}

QARN_CLASS(TopDownBorderCamera, BaseCameraControl) {
    QARN_STORED(horizontalPlane);
    QARN_HOLDS(cameraBorder);
}

}  // namespace QarnFramework
