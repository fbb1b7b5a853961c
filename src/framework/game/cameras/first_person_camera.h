#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// What the project's settings hand to the first-person camera.
struct FirstPersonCameraOptions {
    std::string onChild;
    Vector3 offset;
    bool lockCursor = false;
    int verticalAxis = 2;
    Ref<BoolValue> verticalInvert = MakeDefault();
    Ref<FloatValue> verticalSensitivity = Make<FloatValue>(15.0f);
    int horizontalAxis = 1;
    Ref<BoolValue> horizontalInvert = MakeDefault();
    Ref<FloatValue> horizontalSensitivity = Make<FloatValue>(15.0f);
};

/// The project's first-person camera.
class FirstPersonCameraSettings : public BaseData, public FirstPersonCameraOptions {
    QARN_DECLARE(FirstPersonCameraSettings);

public:
    void SetData(Ref<DataObject> data) override;

    void Setup(Ref<WorldObject> camera);
};

/// Sits on the target; one axis turns the target, the other tilts the camera.
class FirstPersonCamera : public BaseCameraControl, public FirstPersonCameraOptions {
    QARN_DECLARE(FirstPersonCamera);

public:
    FirstPersonCamera() { verticalAxis = horizontalAxis = 0; }

    void OnFrameEnd() override;
    void OnDisabled() override;
};

}  // namespace QarnFramework
