#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/cameras/base_camera_control.h"

namespace QarnFramework {

/// What the project's settings hand to the follow camera.
struct FollowCameraOptions {
    std::string onChild;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
};

/// The project's follow camera.
class FollowCameraSettings : public BaseData, public FollowCameraOptions {
    QARN_DECLARE(FollowCameraSettings);

public:
    bool useUnscaledTime = false;

    void Setup(Ref<WorldObject> camera);
};

/// Stays behind the target and turns with it.
class SmoothFollow : public BaseCameraControl, public FollowCameraOptions {
    QARN_DECLARE(SmoothFollow);

public:
    void OnFrameEnd() override;
};

}  // namespace QarnFramework
