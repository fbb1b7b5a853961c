/*
 * Declares the options of the mouse camera once, for two classes that inherit them: the project's
 * settings and the camera component that works in a scene. The settings set up a camera from their
 * options and outlast it, which lets them hold its turn and zoom until another camera asks for
 * them.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/game/control/control_enums.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// What the project's settings hand to the mouse camera.
struct MouseCameraOptions {
    std::string onChild;
    float distance = 10;
    float height = 15;
    float minHeight = 5;
    float maxHeight = 30;
    float heightDamping = 2;
    // The initializer runs for each options object built from the defaults, so each starts with a
    // control of its own.
    Ref<MouseTouchControl> mouseTouch = Make<MouseTouchControl>(false, 1, true, 2, 1, MouseTouch::Move);

    bool allowRotation = true;
    bool rememberRotation = false;
    float rotation = 0;
    float rotationDamping = 3;
    bool cameraTargetChangeResetRotation = false;
    bool cameraTargetChangeBlockRotation = false;
    float rotationFactor = 1;

    bool allowZoom = true;
    bool rememberZoom = false;
    bool cameraTargetChangeResetZoom = false;
    bool cameraTargetChangeBlockZoom = false;
    float zoomFactor = 1;
    Ref<AxisControl> zoomAxis = MakeDefault();
    float zoomKeyChange = 3;
    bool limitChange = true;  ///< A movement either rotates or zooms.
};

/// The project's mouse camera, and what it remembers from scene to scene.
class MouseCameraSettings : public BaseData, public MouseCameraOptions {
    QARN_DECLARE(MouseCameraSettings);

public:
    bool useUnscaledTime = false;

    void SetData(Ref<DataObject> data) override;

    void Setup(Ref<WorldObject> camera);
    // `current` is the angle the player asked for, `damped` the one the camera had reached on its
    // way there.
    void StoreRotation(float current, float damped);
    void StoreZoom(float current, float damped);
    void GetStoredRotation(float& current, float& damped);
    void GetStoredZoom(float& current, float& damped);

private:
    // Values of the running game, left out of the class's QARN_STORED list.
    bool hasStoredValues = false;
    float storedRotation = 0;
    float storedLastTargetRotation = 0;
    float storedHeight = 0;
    float storedLastTargetHeight = 0;
};

/// Orbits the target; dragging rotates and zooms.
class TouchCamera : public BaseCameraControl, public MouseCameraOptions {
    QARN_DECLARE(TouchCamera);

public:
    // Runs after the initializers of the options, so a camera added without settings starts at 5,
    // not at 15.
    TouchCamera() { height = 5; }

    bool AllowRotation();
    bool AllowZoom();
    // Resets change the wanted value and leave the damped one, so with damping on the camera
    // glides back.
    virtual void ResetRotation() { rotation = startRotation; }
    virtual void ResetZoom() { height = startHeight; }

    void OnFirstFrame() override;
    void OnFrameEnd() override;
    void OnDestroyed() override;

protected:
    void CameraTargetChanged(Ref<WorldObject> oldTarget, Ref<WorldObject> newTarget) override;

private:
    void PointerInput();
    void KeepRotationBounded();

    // Overwritten in OnFirstFrame with the configured values, before remembered ones replace
    // those.
    float startHeight = 5;
    float startRotation = 0;
    // What the last frame arrived at, from which the next one goes on.
    float lastTargetRotation = 0;
    float lastTargetHeight = 0;
};

}  // namespace QarnFramework
