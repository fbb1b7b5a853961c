/*
 * Groups the top-down camera's options in a plain struct that two classes inherit: a settings
 * record built on `BaseData` and a camera built on `BaseCameraControl`. An option added to the
 * struct therefore appears in both under the same name. The camera keeps the player's input apart
 * from the options, in `inputRotation`, `inputPanning` and `inputZoom`, with the last damped
 * values beside them. The settings have matching private fields, paired with `Store...` and
 * `GetStored...` methods, so that these values can outlive one camera.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/game/control/control_enums.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// What the project's settings hand to the top-down camera.
struct TopDownCameraOptions {
    std::string onChild;
    bool initialDamping = true;
    float positionDamping = 0;
    Vector4 positionPadding;  ///< Inside a border: left, far, right, near.
    float distance = 15;
    float height = 15;
    float heightDamping = 2;
    float distanceDamping = 2;
    float rotationDamping = 2;
    float rotation = 0;

    // Rotating
    UseableIn useRotationIn = UseableIn::None;
    bool rememberRotation = false;
    bool cameraTargetChangeResetRotation = false;
    bool cameraTargetChangeBlockRotation = false;
    float rotationInputChange = 90;
    bool rotateDeltaTime = false;
    Ref<AxisControl> rotationAxis = MakeDefault();
    int rotationResetInputKey = 0;
    float rotationFactor = 1;
    Ref<MouseTouchControl> rotationMouseTouch = Make<MouseTouchControl>(false, 1, false, 2, 1, MouseTouch::Move);

    // Panning by keys
    UseableIn usePanningIn = UseableIn::None;
    bool rememberPanning = false;
    bool cameraTargetChangeResetPanning = false;
    bool cameraTargetChangeBlockPanning = false;
    Ref<SpeedControl> panningSpeed = Make<SpeedControl>(10.0f);
    int horizontalPanningKeyID = 0;
    int verticalPanningKeyID = 0;
    int centerPanningKeyID = 0;
    bool centerPanningKeyTransition = false;
    bool limitPanning = true;
    float panningDistanceLimitField = 20;
    float panningDistanceLimitBattle = 20;

    // Panning at the screen's edges
    UseableIn useScreenEdgePanningIn = UseableIn::None;
    bool screenEdgePanningUIBlock = false;
    Ref<SpeedControl> screenEdgePanningSpeed = Make<SpeedControl>(10.0f);
    Vector4 screenEdgeDistance{100, 100, 100, 100};  ///< Left, top, right, bottom.
    // The 100s above are sizes in screen units under `Value`. Switching to `Percent` needs smaller
    // numbers, because 100 percent would make the whole screen count as an edge.
    ValueSetter screenEdgeValueSetter = ValueSetter::Value;

    // Panning by dragging
    UseableIn useDragPanningIn = UseableIn::None;
    bool dragPanningUIBlock = false;
    bool dragPanningInvertX = false;
    bool dragPanningInvertY = false;
    bool dragPanningBlockMouseInput = false;
    float dragPanningNoBlockMITimeout = 0.1f;
    Ref<SpeedControl> dragPanningSpeed = Make<SpeedControl>(1.0f);
    float dragPanningReleaseSmoothing = 0.3f;
    Ref<MouseTouchControl> dragPanningMouseTouch = Make<MouseTouchControl>(true, 1, false, 2, 1, MouseTouch::Move);

    // Zooming
    UseableIn useZoomingIn = UseableIn::None;
    bool rememberZoom = false;
    bool cameraTargetChangeResetZoom = false;
    bool cameraTargetChangeBlockZoom = false;
    bool zoomUIBlock = false;
    float zoomHeightInputChange = 3;
    float zoomDistanceInputChange = 3;
    bool zoomDeltaTime = false;
    Ref<AxisControl> zoomAxis = MakeDefault();
    int zoomResetInputKey = 0;

    float zoomMinHeightField = 5;
    // The struct's defaults of 15 for height and distance sit exactly at the upper limits, so from
    // there zooming can only bring the camera nearer.
    float zoomMaxHeightField = 15;
    float zoomMinHeightBattle = 5;
    float zoomMaxHeightBattle = 15;
    bool useHeightInput = false;
    float heightInputChange = 3;
    bool heightDeltaTime = false;
    Ref<AxisControl> heightAxis = MakeDefault();
    int heightResetInputKey = 0;

    float zoomMinDistanceField = 5;
    float zoomMaxDistanceField = 15;
    float zoomMinDistanceBattle = 5;
    float zoomMaxDistanceBattle = 15;
    bool useDistanceInput = false;
    float distanceInputChange = 3;
    bool distanceDeltaTime = false;
    Ref<AxisControl> distanceAxis = MakeDefault();
    int distanceResetInputKey = 0;
};

/// The project's top-down camera, and what it remembers from scene to scene.
class TopDownBorderCameraSettings : public BaseData, public TopDownCameraOptions {
    QARN_DECLARE(TopDownBorderCameraSettings);

public:
    bool useUnscaledTime = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    void Setup(Ref<WorldObject> camera);
    void StoreRotation(float base, float input, float damped);
    void StorePanning(Vector3 input);
    void StoreZoom(Vector2 input, float dampedDistance);
    // The results come back through the reference parameters and nothing is returned, so a caller
    // should give its variables usable values beforehand.
    void GetStoredRotation(float& base, float& input, float& damped);
    void GetStoredPanning(Vector3& input);
    void GetStoredZoom(Vector2& input, float& dampedDistance);

private:
    // A stored rotation of 0 is a valid value, so the numbers alone cannot tell "nothing stored
    // yet" from "stored as zero".
    bool hasStoredValues = false;
    float storedRotation = 0;
    float storedInputRotation = 0;
    float storedLastTargetRotation = 0;
    Vector3 storedInputPanning;
    Vector2 storedInputZoom;
    float storedLastTargetDistance = 0;
};

/// Looks down on the target from within the nearest camera border; the player can rotate, pan and zoom it.
class TopDownBorderCamera : public BaseCameraControl, public TopDownCameraOptions {
    QARN_DECLARE(TopDownBorderCamera);

public:
    // The settings use this name for a `Ref<HorizontalPlaneOverride>`, while the camera holds the
    // plain plane type. Because the types differ, the member cannot move into the shared options.
    HorizontalPlaneType horizontalPlane = HorizontalPlaneType::XZ;

    TopDownBorderCamera() {
        // These fields belong to the base struct, so they cannot go in the constructor's
        // initializer list and are assigned here. A new camera thus starts at 10 and 5, while the
        // settings record keeps the struct's 15 and 15.
        distance = 10;
        height = 5;
    }

    virtual void ResetRotation();
    virtual void ResetPanning();
    virtual void ResetZoom();
    virtual void ResetDistance();
    virtual void ResetHeight();
    int ClosestBorderIndex(Ref<WorldObject> target);
    bool IsUseable(UseableIn useableIn);
    /// Keeps the input rotation within 100 turns either way, without a visible jump.
    void CheckRotationInput();

    void OnFirstFrame() override;
    void OnFrameEnd() override;
    void OnDestroyed() override;

protected:
    void CameraTargetChanged(Ref<WorldObject> oldTarget, Ref<WorldObject> newTarget) override;

private:
    Ref<WorldObject> FindTarget();
    bool InputAllowed(UseableIn useableIn, bool blockedWhileGliding);
    // Takes the look point by reference and can move it, whereas `Placement` works on a copy and
    // returns a position. Panning therefore has to come first for it to show in the placement.
    void Pan(Ref<CameraBorder> border, Vector3& lookPoint);
    void ScreenEdgePanning(Vector3 side, Vector3 forward);
    void DragPanning(Vector3 side, Vector3 forward);
    void AddDrag(Vector3 side, Vector3 forward, Vector3 change);
    void RotationInput(Ref<CameraBorder> border);
    void ZoomInput(Ref<CameraBorder> border);
    /// Where the camera stands, for the look point and the damped rotation; remembers the damped values.
    Vector3 Placement(Vector3 lookPoint, float turned, bool damp);
    static Vector3 UpOf(HorizontalPlaneType plane);

    // A border with `setRotation` can replace the angle for a while, so the configured one needs a
    // place of its own to return to.
    float originalRotation = 0;
    // In degrees, so the 100 turns that `CheckRotationInput` allows are 36000, where a float still
    // resolves about 0.004 degrees. Taking whole turns off this value alone would make the damped
    // angle unwind; `lastTargetRotation` has to shift by the same amount.
    float inputRotation = 0;
    Vector3 inputPanning;
    Vector2 inputZoom;  ///< Distance and height.

    bool dragPanningMousePCInputBlocked = false;
    // Starts at -1, which no running clock gives, so that "no drag yet" differs from a drag begun
    // at time 0.
    float dragPanningStartTime = -1;
    float dragPanningLastInputTime = -1;
    Vector3 dragPanningLastAdd;
    // Kept between frames because the slide after a release spans many of them: 0.3 seconds is
    // about 18 frames at 60 a second.
    Vector3 dragPanningLastVelocity;

    List<Ref<CameraBorder>> cameraBorder;
    bool firstUpdate = true;
    // No list position is -1, so the first border index found differs from it.
    int lastIndex = -1;
    float lastTargetRotation = 0;
    float lastTargetDistance = 0;
};

}  // namespace QarnFramework
