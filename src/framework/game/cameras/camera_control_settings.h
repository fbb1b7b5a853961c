#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/control/control_enums.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// Which control moves the game's camera, and the settings of each kind.
class CameraControlSettings : public BaseData {
    QARN_DECLARE(CameraControlSettings);

public:
    CameraControlType type = CameraControlType::Follow;
    bool sceneChangeBlockControl = true;
    Ref<FollowCameraSettings> followControl = MakeDefault();
    Ref<LookCameraSettings> lookControl = MakeDefault();
    Ref<MouseCameraSettings> mouseControl = MakeDefault();
    Ref<FirstPersonCameraSettings> firstPersonControl = MakeDefault();
    Ref<TopDownBorderCameraSettings> topDownBorderControl = MakeDefault();
    Ref<CameraControlTargetTransition> targetTransition = MakeDefault();
    Ref<CollisionCameraSettings> collisionCamera = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    // By the kind in force, which the control handler may override
    bool IsFollowControl();
    bool IsLookControl();
    bool IsMouseControl();
    bool IsFirstPersonControl();
    bool IsTopDownBorderControl();

    /// Adds the custom controls, the control component and the collision camera.
    void AddCameraControl(Ref<WorldObject> camera);
    void RemoveCameraControl(Ref<WorldObject> camera);
    void AddControlComponent(Ref<WorldObject> camera);
    void RemoveControlComponent(Ref<WorldObject> camera);

private:
    void ReadFlatLayout(Ref<DataObject> data);
};

}  // namespace QarnFramework
