/*
 * Drives a camera that looks at a target from a distance and height, with player input for
 * turning, panning and zooming and with border zones that limit it. At the end of a frame the
 * target's position becomes the look point, which panning shifts and the nearest border then
 * confines; rotation and zoom input are added up, damped and turned into a placement. Input is
 * kept apart from the base values, so a reset just drops the player's share. Through the settings
 * record, rotation, panning and zoom can outlive the component: it stores them when destroyed, and
 * the next one reads them on its first frame.
 */
#include "framework/game/cameras/top_down_border_camera.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/camera_border.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/cameras/top_down_camera_meanings.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(TopDownBorderCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, initialDamping, positionDamping, positionPadding, distance, height,
                heightDamping, distanceDamping, rotationDamping, rotation, horizontalPlane, useRotationIn,
                rememberRotation, cameraTargetChangeResetRotation, cameraTargetChangeBlockRotation, rotationInputChange,
                rotateDeltaTime, rotationAxis);
    QARN_STORED_WITH(rotationResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(rotationFactor, rotationMouseTouch, usePanningIn, rememberPanning, cameraTargetChangeResetPanning,
                cameraTargetChangeBlockPanning, panningSpeed);
    QARN_STORED_WITH(horizontalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(verticalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(centerPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(centerPanningKeyTransition, limitPanning, panningDistanceLimitField, panningDistanceLimitBattle,
                useScreenEdgePanningIn, screenEdgePanningUIBlock, screenEdgePanningSpeed, screenEdgeDistance,
                screenEdgeValueSetter, useDragPanningIn, dragPanningUIBlock, dragPanningInvertX, dragPanningInvertY,
                dragPanningBlockMouseInput, dragPanningNoBlockMITimeout, dragPanningSpeed, dragPanningReleaseSmoothing,
                dragPanningMouseTouch, useZoomingIn, rememberZoom, cameraTargetChangeResetZoom,
                cameraTargetChangeBlockZoom, zoomUIBlock, zoomHeightInputChange, zoomDistanceInputChange, zoomDeltaTime,
                zoomAxis);
    QARN_STORED_WITH(zoomResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(zoomMinHeightField, zoomMaxHeightField, zoomMinHeightBattle, zoomMaxHeightBattle, useHeightInput,
                heightInputChange, heightDeltaTime, heightAxis);
    QARN_STORED_WITH(heightResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(zoomMinDistanceField, zoomMaxDistanceField, zoomMinDistanceBattle, zoomMaxDistanceBattle,
                useDistanceInput, distanceInputChange, distanceDeltaTime, distanceAxis);
    QARN_STORED_WITH(distanceResetInputKey, Id(QarnDataType::InputKey));
    TopDownCameraMeaning::Keys<Self>(builder);
    QARN_MEANS(useUnscaledTime,
               "The camera moves in real time, so it keeps moving while the game is paused or slowed.");
    QARN_MEANS(horizontalPlane,
               "Whether the camera's ground is the x-z plane of 3D scenes or the x-y plane of 2D "
               "ones, or the game's default.");
}

QARN_CLASS(TopDownBorderCamera, BaseCameraControl) {
    QARN_STORED(onChild, initialDamping, positionDamping, positionPadding, distance, height, heightDamping,
                distanceDamping, rotationDamping, rotation, horizontalPlane, useRotationIn, rememberRotation,
                cameraTargetChangeResetRotation, cameraTargetChangeBlockRotation, rotationInputChange, rotateDeltaTime,
                rotationAxis);
    QARN_STORED_WITH(rotationResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(rotationFactor, rotationMouseTouch, usePanningIn, rememberPanning, cameraTargetChangeResetPanning,
                cameraTargetChangeBlockPanning, panningSpeed);
    QARN_STORED_WITH(horizontalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(verticalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(centerPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(centerPanningKeyTransition, limitPanning, panningDistanceLimitField, panningDistanceLimitBattle,
                useScreenEdgePanningIn, screenEdgePanningUIBlock, screenEdgePanningSpeed, screenEdgeDistance,
                screenEdgeValueSetter, useDragPanningIn, dragPanningUIBlock);
    QARN_STORED(dragPanningInvertX, dragPanningInvertY, dragPanningBlockMouseInput, dragPanningNoBlockMITimeout,
                dragPanningSpeed, dragPanningReleaseSmoothing, dragPanningMouseTouch, useZoomingIn, rememberZoom,
                cameraTargetChangeResetZoom, cameraTargetChangeBlockZoom, zoomUIBlock, zoomHeightInputChange,
                zoomDistanceInputChange, zoomDeltaTime, zoomAxis);
    QARN_STORED_WITH(zoomResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(zoomMinHeightField, zoomMaxHeightField, zoomMinHeightBattle, zoomMaxHeightBattle, useHeightInput,
                heightInputChange, heightDeltaTime, heightAxis);
    QARN_STORED_WITH(heightResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(zoomMinDistanceField, zoomMaxDistanceField, zoomMinDistanceBattle, zoomMaxDistanceBattle,
                useDistanceInput, distanceInputChange, distanceDeltaTime, distanceAxis);
    QARN_STORED_WITH(distanceResetInputKey, Id(QarnDataType::InputKey));
    QARN_HOLDS(cameraBorder);
    TopDownCameraMeaning::Keys<Self>(builder);
    QARN_MEANS(horizontalPlane,
               "Whether the camera's ground is the x-z plane of 3D scenes, with the camera above it, "
               "or the x-y plane of 2D ones, with the camera in front of it on the negative z side.");
}

namespace {

// 36000 degrees are 100 full turns, so taking this off an angle leaves the direction unchanged.
constexpr float kTurnBound = 36000;
/// How long after its last movement a drag still counts as moving when it is released.
constexpr float kDragFreshTime = 0.1f;

// The one shared record that keeps the remembered values between one camera component and the
// next.
Ref<TopDownBorderCameraSettings> ProjectTopDownCamera() {
    return Qarn::GameControls()->cameraControl->topDownBorderControl;
}

bool KeyPressed(int key) {
    return Qarn::InputKeys()->Get(key)->GetButton();
}

float KeyAxis(int key) {
    return Qarn::InputKeys()->Get(key)->GetAxis();
}

bool CursorOverGUI() {
    auto gui = Qarn::GUI();
    return gui && gui->IsCursorOver();
}

/// Damps towards `target` unless damping is off for this frame.
float Damped(float from, float target, float damping, bool damp, float delta) {
    // Covers `damping * delta` of the way: from 10 towards 20 with a damping of 5 and 0.02 seconds
    // gives 11. Without damping the target is returned directly.
    return damping > 0 && damp ? Math::Lerp(from, target, damping * delta) : target;
}

}  // namespace

// Settings

void TopDownBorderCameraSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Keys stored under these flat names are moved into the nested axis, left as plus and right as
    // minus. The right key is looked up only when the left one is there.
    if (auto left = data->Find<int>("rotateLeftKeyID")) {
        rotationAxis->plusKey = *left;
        data->Get("rotateRightKeyID", rotationAxis->minusKey);
    }
    if (auto plus = data->Find<int>("zoomPlusKeyID")) {
        zoomAxis->plusKey = *plus;
        data->Get("zoomMinusKeyID", zoomAxis->minusKey);
    }
    data->Get("panningSpeed", panningSpeed->speed);
    data->Get("screenEdgePanningSpeed", screenEdgePanningSpeed->speed);
}

void TopDownBorderCameraSettings::Setup(Ref<WorldObject> camera) {
    if (!camera) {
        return;
    }
    auto control = camera->GetComponent<TopDownBorderCamera>();
    // A camera that already has the component keeps its own options and is merely registered
    // again.
    if (!control) {
        control = Make<TopDownBorderCamera>();
        // Copies just the shared options part; the time mode and the plane follow separately, the
        // plane because a setting that means the game's default has to be resolved first.
        static_cast<TopDownCameraOptions&>(*control) = *this;
        control->useUnscaledTime = useUnscaledTime;
        control->horizontalPlane = PlaneOf(horizontalPlane);
        camera->Attach(control);
    }
    RegisterCameraControl(control);
}

void TopDownBorderCameraSettings::StoreRotation(float base, float input, float damped) {
    storedRotation = base;
    storedInputRotation = input;
    storedLastTargetRotation = damped;
    hasStoredValues = true;
}

void TopDownBorderCameraSettings::StorePanning(Vector3 input) {
    storedInputPanning = input;
    hasStoredValues = true;
}

// The damped distance is stored beside the input, so that the next camera goes on from the
// distance last shown.
void TopDownBorderCameraSettings::StoreZoom(Vector2 input, float dampedDistance) {
    storedInputZoom = input;
    storedLastTargetDistance = dampedDistance;
    hasStoredValues = true;
}

// Until something has been stored the arguments are left alone, so the values that the caller
// prepared stay in force.
void TopDownBorderCameraSettings::GetStoredRotation(float& base, float& input, float& damped) {
    if (hasStoredValues) {
        base = storedRotation;
        input = storedInputRotation;
        damped = storedLastTargetRotation;
    }
}

void TopDownBorderCameraSettings::GetStoredPanning(Vector3& input) {
    if (hasStoredValues) {
        input = storedInputPanning;
    }
}

void TopDownBorderCameraSettings::GetStoredZoom(Vector2& input, float& dampedDistance) {
    if (hasStoredValues) {
        input = storedInputZoom;
        dampedDistance = storedLastTargetDistance;
    }
}

// Resets

void TopDownBorderCamera::ResetRotation() {
    inputRotation = 0;
}

void TopDownBorderCamera::ResetPanning() {
    inputPanning = {};
    // Also forgets the last drag movement, which would otherwise go on gliding after release and
    // pan the view away again.
    dragPanningLastAdd = {};
}

void TopDownBorderCamera::ResetZoom() {
    // In `inputZoom` x is the distance and y the height. Both hold full values and not offsets, so
    // a reset goes back to the configured ones and not to zero.
    inputZoom = {distance, height};
}

void TopDownBorderCamera::ResetDistance() {
    inputZoom.x = distance;
}

void TopDownBorderCamera::ResetHeight() {
    inputZoom.y = height;
}

// The target objects themselves do not matter here; the three flags alone decide which part of the
// player's input is dropped.
void TopDownBorderCamera::CameraTargetChanged(Ref<WorldObject> /*oldTarget*/, Ref<WorldObject> /*newTarget*/) {
    if (cameraTargetChangeResetRotation) {
        ResetRotation();
    }
    if (cameraTargetChangeResetPanning) {
        ResetPanning();
    }
    if (cameraTargetChangeResetZoom) {
        ResetZoom();
    }
}

// Borders and input

bool TopDownBorderCamera::IsUseable(UseableIn useableIn) {
    switch (useableIn) {
        case UseableIn::Both:
            return true;
        case UseableIn::Battle:
            return Qarn::Control()->InBattle();
        case UseableIn::Field:
            return !Qarn::Control()->InBattle();
        case UseableIn::None:
            break;
    }
    return false;
}

// Gives the index of the border that applies, or -1 when there is none. The index is what
// OnFrameEnd compares from frame to frame to notice a change of border.
int TopDownBorderCamera::ClosestBorderIndex(Ref<WorldObject> target) {
    if (cameraBorder.IsEmpty()) {
        return -1;
    }
    if (cameraBorder.Count() == 1) {
        return 0;
    }
    if (!target) {
        return -1;
    }
    const Vector3 position = target->GetTransform()->Position();
    int index = -1;
    float nearest = Math::kInfinity;
    for (int i = 0; i < cameraBorder.Count(); ++i) {
        auto border = cameraBorder[i];
        if (!border || !border->IsEnabled()) {
            continue;
        }
        const float distance = border->DistanceToCameraTarget(position);
        // The strict comparison keeps the earlier border on a tie, and the first usable one is
        // taken whatever its distance.
        if (index < 0 || distance < nearest) {
            index = i;
            nearest = distance;
        }
    }
    return index;
}

// Keeps the summed angle small enough to stay precise as a float. At 36010 both values drop by
// 36000, leaving the input at 10; the damped angle has to move by the same amount, or the camera
// would spin through 100 turns to catch up.
void TopDownBorderCamera::CheckRotationInput() {
    if (inputRotation < -kTurnBound || inputRotation >= kTurnBound) {
        const float turns = static_cast<float>(ToInt(inputRotation / kTurnBound)) * kTurnBound;
        inputRotation -= turns;
        lastTargetRotation -= turns;
    }
}

Ref<WorldObject> TopDownBorderCamera::FindTarget() {
    return LookTarget(onChild);
}

// The component's life

void TopDownBorderCamera::OnFirstFrame() {
    // Kept before a border can replace `rotation`, so that OnFrameEnd can return to it when that
    // border no longer applies.
    originalRotation = rotation;
    // Borders are gathered once, and `lastIndex` refers to places in this list, so its order must
    // not change while the camera runs.
    cameraBorder = Engine::Scenes::FindComponents<CameraBorder>();
    ResetZoom();
    lastTargetDistance = height;
    const int index = ClosestBorderIndex(FindTarget());
    if (index >= 0 && cameraBorder[index]->setRotation) {
        rotation = cameraBorder[index]->rotation;
    }
    // Noted here so that the first frame does not take the border already in force for a new one,
    // which would undo the remembered rotation read below.
    lastIndex = index;
    lastTargetRotation = rotation;

    auto project = ProjectTopDownCamera();
    // Remembered values are read last and so win over the defaults and the border. Each part comes
    // back only if its input is usable right now, in the field or in battle.
    if (rememberRotation && IsUseable(useRotationIn)) {
        project->GetStoredRotation(rotation, inputRotation, lastTargetRotation);
    }
    if (rememberPanning && IsUseable(usePanningIn)) {
        project->GetStoredPanning(inputPanning);
    }
    if (rememberZoom && IsUseable(useZoomingIn)) {
        project->GetStoredZoom(inputZoom, lastTargetDistance);
    }
}

void TopDownBorderCamera::OnDestroyed() {
    // On shutdown the framework may be gone before the camera, and the project settings are
    // reached through it.
    if (!Qarn::Initialized()) {
        return;
    }
    auto project = ProjectTopDownCamera();
    if (rememberRotation && IsUseable(useRotationIn)) {
        project->StoreRotation(rotation, inputRotation, lastTargetRotation);
    }
    if (rememberPanning && IsUseable(usePanningIn)) {
        project->StorePanning(inputPanning);
    }
    if (rememberZoom && IsUseable(useZoomingIn)) {
        project->StoreZoom(inputZoom, lastTargetDistance);
    }
}

// Every frame

void TopDownBorderCamera::OnFrameEnd() {
    auto target = FindTarget();
    if (!target) {
        // The next frame that finds a target counts as a first one, so without `initialDamping`
        // the camera jumps there instead of gliding from an old place.
        firstUpdate = true;
        return;
    }
    Vector3 lookPoint = target->GetTransform()->Position();
    const int index = ClosestBorderIndex(target);
    auto border = index >= 0 ? cameraBorder[index] : nullptr;
    // A change of border restarts the view like a first frame. A border with its own rotation also
    // clears the player's turn; otherwise the configured rotation returns and the player's turn is
    // kept.
    if (index != lastIndex) {
        firstUpdate = true;
        if (border && border->setRotation) {
            rotation = border->rotation;
            inputRotation = 0;
        } else {
            rotation = originalRotation;
        }
    }
    lastIndex = index;
    const bool damp = initialDamping || !firstUpdate;

    // Panning has to come before the border's own limit further down, so that the limit applies to
    // the shifted look point.
    Pan(border, lookPoint);
    RotationInput(border);
    float turned = rotation + inputRotation;
    // Eases from the angle last shown, which Placement stores, and not from the camera's
    // transform, so the sum may run past 360 degrees without a jump.
    turned = Damped(lastTargetRotation, turned, rotationDamping, damp, DeltaTime());
    ZoomInput(border);
    if (border) {
        border->UpdatePosition(lookPoint, positionPadding, horizontalPlane);
    }

    Vector3 position = Placement(lookPoint, turned, damp);
    if (border) {
        // The border adjusts the height on the undamped goal, so the smoothing below also eases
        // that correction.
        border->UpdateCameraHeight(position, horizontalPlane, IsUseable(useZoomingIn));
    }
    if (positionDamping > 0 && damp) {
        // This smoothing comes on top of the separate ones for angle, distance and height, so with
        // several of them on the camera lags by their combined effect.
        position = Vector3::Lerp(GetTransform()->Position(), position, positionDamping * DeltaTime());
    }
    // Aimed from the smoothed position, so the look point stays in the middle of the view while
    // the camera catches up.
    UpdatePosition(position, Quaternion::LookRotation(lookPoint - position, UpOf(horizontalPlane)));
    firstUpdate = false;
}

Vector3 TopDownBorderCamera::UpOf(HorizontalPlaneType plane) {
    // In both planes this points from the ground to the side where the camera stands.
    return plane == HorizontalPlaneType::XY ? Vector3(0, 0, -1) : Vector3(0, 1, 0);
}

// Builds the position from the angle, which arrives already damped, and from distance and height,
// which are damped here. It also stores angle and distance as the next frame's starting points, so
// it must run once a frame.
Vector3 TopDownBorderCamera::Placement(Vector3 lookPoint, float turned, bool damp) {
    const Vector3 current = GetTransform()->Position();
    const float distanceNow = Damped(lastTargetDistance, inputZoom.x, distanceDamping, damp, DeltaTime());
    lastTargetRotation = turned;
    lastTargetDistance = distanceNow;
    Vector3 position;
    if (horizontalPlane == HorizontalPlaneType::XY) {
        // The depth axis is y and the camera stands on the negative z side, turned around z.
        const Vector3 back = Quaternion::Euler(0, 0, turned) * Vector3(0, 1, 0) * distanceNow;
        position = lookPoint - back;
        // With the look point at the origin, no turn, a distance of 6 and a height of 8, the
        // undamped camera stands at (0, -6, -8).
        position.z = Damped(current.z, lookPoint.z - inputZoom.y, heightDamping, damp, DeltaTime());
    } else {
        // The same values on the x-z plane put the camera at (0, 8, -6). The height is damped from
        // the camera's actual y, while the distance is damped from its stored value.
        const Vector3 back = Quaternion::Euler(0, turned, 0) * Vector3(0, 0, 1) * distanceNow;
        position = lookPoint - back;
        position.y = Damped(current.y, lookPoint.y + inputZoom.y, heightDamping, damp, DeltaTime());
    }
    return position;
}

// With the second flag set, input is also refused while the camera is still on its way from one
// target to another.
bool TopDownBorderCamera::InputAllowed(UseableIn useableIn, bool blockedWhileGliding) {
    return IsUseable(useableIn) && !(blockedWhileGliding && IsCameraTargetTransition());
}

void TopDownBorderCamera::Pan(Ref<CameraBorder> border, Vector3& lookPoint) {
    // Leaving here keeps `inputPanning` but does not add it, so the view rests on the target while
    // panning is blocked and the offset counts again afterwards.
    if (!InputAllowed(usePanningIn, cameraTargetChangeBlockPanning) || (border && border->blockPanning)) {
        return;
    }
    if (KeyPressed(centerPanningKeyID)) {
        if (centerPanningKeyTransition) {
            ResetCurrentCameraTarget(nullptr);
        }
        ResetPanning();
        return;
    }
    Vector3 forward = GetTransform()->Forward();
    // The view direction is flattened so that panning does not depend on how steeply the camera
    // looks down. `side` is its right-hand neighbour: forward (0, 0, 1) gives (1, 0, 0).
    forward.y = 0;
    forward = forward.Normalized();
    const Vector3 side(forward.z, 0, -forward.x);
    inputPanning += (side * KeyAxis(horizontalPanningKeyID) + forward * KeyAxis(verticalPanningKeyID)) *
                    panningSpeed->GetSpeed() * DeltaTime();
    ScreenEdgePanning(side, forward);
    DragPanning(side, forward);
    if (limitPanning) {
        const float limit = Qarn::Control()->InBattle() ? panningDistanceLimitBattle : panningDistanceLimitField;
        for (int axis = 0; axis < 3; ++axis) {
            // The limit holds for each axis alone and so forms a box: with a limit of 5 an offset
            // of (5, 0, 5) is allowed, about 7.1 units from the target.
            inputPanning[axis] = Math::Clamp(inputPanning[axis], -limit, limit);
        }
    }
    if (inputPanning.SquaredLength() > 0.1f && border) {
        Vector3 panned = lookPoint + inputPanning;
        border->UpdatePosition(panned, positionPadding, horizontalPlane);
        // What the border cut off is taken out of the stored offset too. If 8 units were asked for
        // and 5 allowed, 5 are kept, and panning back responds at once instead of first working
        // off the other 3.
        inputPanning = panned - lookPoint;
    }
    // The offset is kept in x and z for both planes; on the x-y plane its z part moves the look
    // point along y, so (3, 0, 4) adds 3 to x and 4 to y.
    lookPoint.x += inputPanning.x;
    (horizontalPlane == HorizontalPlaneType::XY ? lookPoint.y : lookPoint.z) += inputPanning.z;
}

void TopDownBorderCamera::ScreenEdgePanning(Vector3 side, Vector3 forward) {
    if (!IsUseable(useScreenEdgePanningIn) || (screenEdgePanningUIBlock && CursorOverGUI())) {
        return;
    }
    const Vector2 screen = Qarn::GameSettings()->defaultScreen;
    Vector4 edge = screenEdgeDistance;
    if (screenEdgeValueSetter == ValueSetter::Percent) {
        // x and z are the left and right margins and go by the screen's width, y and w go by its
        // height: 5 percent of a width of 1920 is 96.
        edge = {edge.x * screen.x / 100, edge.y * screen.y / 100, edge.z * screen.x / 100, edge.w * screen.y / 100};
    }
    const Vector2 mouse = Qarn::Control()->MousePosition();
    float h = 0, v = 0;
    if (edge.x > mouse.x) {
        // The push grows towards the edge: with a margin of 96 and the mouse at 24 it is 72 / 96 =
        // 0.75. The minimum holds it at 1 when the mouse is beyond the screen.
        h -= Math::Min(edge.x, edge.x - mouse.x) / edge.x;
    } else if (mouse.x > screen.x - edge.z) {
        h += Math::Min(edge.z, edge.z - (screen.x - mouse.x)) / edge.z;
    }
    if (edge.y > mouse.y) {
        // A small mouse y pans forward and a large one back.
        v += Math::Min(edge.y, edge.y - mouse.y) / edge.y;
    } else if (mouse.y > screen.y - edge.w) {
        v -= Math::Min(edge.w, edge.w - (screen.y - mouse.y)) / edge.w;
    }
    inputPanning += (side * h + forward * v) * screenEdgePanningSpeed->GetSpeed() * DeltaTime();
}

void TopDownBorderCamera::DragPanning(Vector3 side, Vector3 forward) {
    if (!IsUseable(useDragPanningIn) || (dragPanningUIBlock && CursorOverGUI()) || !dragPanningMouseTouch->Active()) {
        return;
    }
    // Real time, so that the drag's delays run on while the game is paused or slowed.
    const float now = Engine::Time::RealNow();
    Vector3 point;
    if (dragPanningMouseTouch->Interacted(point)) {
        // This is a deadline and not the time of the input: it marks when the movement stops
        // counting as fresh.
        dragPanningLastInputTime = now + kDragFreshTime;
        if (dragPanningBlockMouseInput) {
            if (dragPanningStartTime < 0) {
                // Holds the moment from which other mouse input is blocked, with a negative value
                // for no drag. A drag begun at 10.0 with a timeout of 0.3 blocks from 10.3 on, so
                // a short click still gets through.
                dragPanningStartTime = now + dragPanningNoBlockMITimeout;
            }
            if (dragPanningStartTime <= now) {
                dragPanningMousePCInputBlocked = true;
                Qarn::Control()->SetBlockingMouseTouch(dragPanningMouseTouch);
            }
        }
        dragPanningLastAdd = dragPanningMouseTouch->GetLastChange();
        AddDrag(side, forward, dragPanningLastAdd);
    } else if (dragPanningMouseTouch->Released()) {
        if (dragPanningStartTime >= 0) {
            dragPanningStartTime = -1;
            // The block is lifted only if this drag set it, so that one set by something else is
            // not removed.
            if (dragPanningMousePCInputBlocked) {
                dragPanningMousePCInputBlocked = false;
                Qarn::Control()->SetBlockingMouseTouch(nullptr);
            }
        }
        if (dragPanningLastInputTime >= 0) {
            // A movement at 2.0 stays fresh until 2.1: let go at 2.05 the view glides on, let go
            // at 2.2 after holding still it stops dead.
            if (dragPanningLastInputTime <= now) {
                dragPanningLastAdd = {};
            }
            // Marks the check as done for this drag. Otherwise a later frame of the glide would
            // find the deadline passed and cut it off.
            dragPanningLastInputTime = -1;
        }
        if (dragPanningLastAdd != Vector3() && dragPanningReleaseSmoothing > 0) {
            // Shrinks the last movement towards zero over the frames after the release, with the
            // velocity member carrying the easing from one call to the next.
            dragPanningLastAdd = Vector3::SmoothDamp(dragPanningLastAdd, Vector3(), dragPanningLastVelocity,
                                                     dragPanningReleaseSmoothing, Math::kInfinity, DeltaTime());
            AddDrag(side, forward, dragPanningLastAdd);
        }
    }
}

void TopDownBorderCamera::AddDrag(Vector3 side, Vector3 forward, Vector3 change) {
    // Without inversion the camera moves against the pointer, so the ground seems to be dragged
    // along with it.
    const float x = dragPanningInvertX ? change.x : -change.x;
    const float y = dragPanningInvertY ? change.y : -change.y;
    inputPanning += (side * x + forward * y) * dragPanningSpeed->GetSpeed() * DeltaTime();
}

void TopDownBorderCamera::RotationInput(Ref<CameraBorder> border) {
    // A border that sets its own rotation also refuses the player's, or the input would turn the
    // camera away from the angle that the border prescribes.
    if (!InputAllowed(useRotationIn, cameraTargetChangeBlockRotation) ||
        (border && (border->setRotation || border->blockRotationInput))) {
        return;
    }
    if (KeyPressed(rotationResetInputKey)) {
        ResetRotation();
        return;
    }
    if (const float axis = rotationAxis->GetAxis(/*negatePlusMinus=*/false); axis != 0) {
        // With `rotateDeltaTime` the change is per second: 90 at a full axis and a frame of 0.02
        // seconds gives 1.8 degrees. Without it the full 90 is added in each frame.
        inputRotation += axis * rotationInputChange * (rotateDeltaTime ? DeltaTime() : 1);
        CheckRotationInput();
    }
    Vector3 point;
    if (rotationMouseTouch->Active() && rotationMouseTouch->Interacted(point)) {
        // The pointer's change is already the movement since the last time, so the frame's time is
        // not applied to it.
        inputRotation += rotationMouseTouch->GetLastChange().x * rotationFactor;
        CheckRotationInput();
    }
}

// Works on the undamped goal in `inputZoom`; Placement does the easing. When the input is refused,
// the limits at the end are skipped as well and the zoom stays as it was.
void TopDownBorderCamera::ZoomInput(Ref<CameraBorder> border) {
    if (!InputAllowed(useZoomingIn, cameraTargetChangeBlockZoom) || (zoomUIBlock && CursorOverGUI()) ||
        (border && border->blockZooming)) {
        return;
    }
    if (KeyPressed(zoomResetInputKey)) {
        ResetZoom();
    } else if (const float zoom = zoomAxis->GetAxis(/*negatePlusMinus=*/false); zoom != 0) {
        const float factor = zoomDeltaTime ? DeltaTime() : 1;
        // One axis drives both parts, each with its own step, so their ratio decides whether
        // zooming also changes the angle at which the camera looks down.
        inputZoom.x += zoom * zoomDistanceInputChange * factor;
        inputZoom.y += zoom * zoomHeightInputChange * factor;
    }
    // The separate height and distance inputs come after the shared zoom and add to it in the same
    // frame; on each of them the reset key wins over the axis.
    if (useHeightInput) {
        if (KeyPressed(heightResetInputKey)) {
            ResetHeight();
        } else if (const float change = heightAxis->GetAxis(/*negatePlusMinus=*/false); change != 0) {
            inputZoom.y += change * heightInputChange * (heightDeltaTime ? DeltaTime() : 1);
        }
    }
    if (useDistanceInput) {
        if (KeyPressed(distanceResetInputKey)) {
            ResetDistance();
        } else if (const float change = distanceAxis->GetAxis(/*negatePlusMinus=*/false); change != 0) {
            inputZoom.x += change * distanceInputChange * (distanceDeltaTime ? DeltaTime() : 1);
        }
    }
    const bool battle = Qarn::Control()->InBattle();
    // Limited last, so that resets and the sum of several inputs also end within range: a distance
    // of 14 with a maximum of 12 becomes 12. As the limits differ between field and battle,
    // entering a battle can change the zoom without any input.
    inputZoom.x = Math::Clamp(inputZoom.x, battle ? zoomMinDistanceBattle : zoomMinDistanceField,
                              battle ? zoomMaxDistanceBattle : zoomMaxDistanceField);
    inputZoom.y = Math::Clamp(inputZoom.y, battle ? zoomMinHeightBattle : zoomMinHeightField,
                              battle ? zoomMaxHeightBattle : zoomMaxHeightField);
}

}  // namespace QarnFramework
