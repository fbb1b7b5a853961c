#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Two axes that steer a cursor across the ground.
class CursorInput : public BaseData {
    QARN_DECLARE(CursorInput);

public:
    int verticalAxis = 0;
    int horizontalAxis = 0;
    float axisMinimum = 0.3f;
    bool useCameraDirection = false;
    float cameraDirectionOffset = 0;

    void SetData(Ref<DataObject> data) override;
    Vector3 GetInput(HorizontalPlaneType plane) const;
};

}  // namespace QarnFramework
