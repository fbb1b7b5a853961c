#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/cameras/base_camera_control.h"

namespace QarnFramework {

/// What the project's settings hand to the look-at camera.
struct LookCameraOptions {
    std::string onChild;
    bool smooth = true;
    float damping = 6;
};

/// The project's look-at camera.
class LookCameraSettings : public BaseData, public LookCameraOptions {
    QARN_DECLARE(LookCameraSettings);

public:
    bool useUnscaledTime = false;

    void Setup(Ref<WorldObject> camera);
};

/// Stays where it is and looks at the target.
class SmoothLookAt : public BaseCameraControl, public LookCameraOptions {
    QARN_DECLARE(SmoothLookAt);

public:
    void OnFirstFrame() override;
    void OnFrameEnd() override;
};

}  // namespace QarnFramework
