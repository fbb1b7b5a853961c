/*
 * Turns drags and zoom keys into an orbit around a target, and carries the player's turn and zoom
 * from one camera to the next through the project's settings. Input changes the wanted `rotation`
 * and `height`; OnFrameEnd then moves the damped values toward them and places the camera by the
 * damped ones. OnFirstFrame takes remembered values out of the settings object and OnDestroyed
 * puts them in. For the values to get across, the old camera's OnDestroyed therefore has to run
 * before the new camera's OnFirstFrame.
 */
#include "framework/game/cameras/touch_camera.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/key_controls.h"

namespace QarnFramework {

namespace {

/// The keys that the project's mouse camera settings share with the camera they set up.
template <class Control>
void MouseCameraMeanings(ClassBuilder& builder) {
    using Self = Control;
    QARN_MEANS(onChild, "The camera looks at the target's child of this name, where it has one; empty, at the target.");
    QARN_MEANS(distance, "How far behind the target the camera stands, across the ground, before its turn.");
    QARN_MEANS(height,
               "How far above the target the camera stands; dragging and `zoomAxis` change it within `minHeight` "
               "and `maxHeight`, and a reset goes back to it.");
    QARN_MEANS(minHeight, "The lowest the camera may be zoomed to above its target.");
    QARN_MEANS(maxHeight, "The highest the camera may be zoomed to above its target.");
    QARN_MEANS(heightDamping,
               "How fast the camera's height follows, each frame this times the frame's time of the way; 0 follows "
               "at once.");
    QARN_MEANS(mouseTouch,
               "The drag of the mouse or fingers that turns the camera sideways (with `allowRotation`) and zooms it "
               "up and down (with `allowZoom`).");
    QARN_MEANS(allowRotation, "Dragging sideways turns the camera around its target; off, it keeps `rotation`.");
    QARN_MEANS(rememberRotation,
               "The turn the player gave is kept when the camera goes with its scene and given to the next mouse "
               "camera that remembers it.");
    QARN_MEANS(rotation,
               "The angle in degrees around the up axis that the camera looks from at first; a reset goes back to "
               "it.");
    QARN_MEANS(rotationDamping,
               "How fast the camera turns to its angle, each frame this times the frame's time of the way; 0 turns "
               "at once.");
    QARN_MEANS(cameraTargetChangeResetRotation, "When the camera gets a new target, the player's turn is undone.");
    QARN_MEANS(cameraTargetChangeBlockRotation, "While the camera glides to a new target, the player cannot turn it.");
    QARN_MEANS(rotationFactor, "The degrees each unit of sideways drag turns the camera by.");
    QARN_MEANS(allowZoom, "Dragging up and down and `zoomAxis` move the camera up and down; off, it keeps `height`.");
    QARN_MEANS(rememberZoom,
               "The zoom the player gave is kept when the camera goes with its scene and given to the next mouse "
               "camera that remembers it.");
    QARN_MEANS(cameraTargetChangeResetZoom, "When the camera gets a new target, the player's zoom is undone.");
    QARN_MEANS(cameraTargetChangeBlockZoom, "While the camera glides to a new target, the player cannot zoom it.");
    QARN_MEANS(zoomFactor, "How far each unit of upward or downward drag moves the camera's height.");
    QARN_MEANS(zoomAxis, "The input keys or axis that zoom the camera, by `zoomKeyChange` a frame while held.");
    QARN_MEANS(zoomKeyChange, "How far one frame of `zoomAxis` moves the camera's height.");
    QARN_MEANS(limitChange,
               "A drag with both turning and zooming allowed does only the one it moves more along; off, it does "
               "both at once.");
}

}  // namespace

// This list and the one of TouchCamera name the same fields of MouseCameraOptions;
// `useUnscaledTime` is the one entry found here alone, as it belongs to the settings class itself.
QARN_CLASS(MouseCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, distance, height, minHeight, maxHeight, heightDamping, mouseTouch,
                allowRotation, rememberRotation, rotation, rotationDamping, cameraTargetChangeResetRotation,
                cameraTargetChangeBlockRotation, rotationFactor, allowZoom, rememberZoom, cameraTargetChangeResetZoom,
                cameraTargetChangeBlockZoom, zoomFactor, zoomAxis, zoomKeyChange, limitChange);
    MouseCameraMeanings<Self>(builder);
    QARN_MEANS(useUnscaledTime,
               "The camera set up moves in real time, so it keeps moving while the game is paused or slowed.");
}

QARN_CLASS(TouchCamera, BaseCameraControl) {
    QARN_STORED(onChild, distance, height, minHeight, maxHeight, heightDamping, mouseTouch, allowRotation,
                rememberRotation, rotation, rotationDamping, cameraTargetChangeResetRotation,
                cameraTargetChangeBlockRotation, rotationFactor, allowZoom, rememberZoom, cameraTargetChangeResetZoom,
                cameraTargetChangeBlockZoom, zoomFactor, zoomAxis, zoomKeyChange, limitChange);
    MouseCameraMeanings<Self>(builder);
}

namespace {

// In degrees, and a whole number of turns (100 times 360), so that taking multiples of it off an
// angle leaves the camera looking the same way.
constexpr float kRotationBound = 36000;

Ref<MouseCameraSettings> ProjectMouseCamera() {
    return Qarn::GameControls()->cameraControl->mouseControl;
}

}  // namespace

// Settings

void MouseCameraSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data may hold the zoom axis as flat keys, with a bool under `zoomAxis` itself. Those are
    // copied into the AxisControl after the base class has read the data, so they have the last
    // word.
    if (auto useAxis = data->Find<bool>("zoomAxis")) {
        zoomAxis->useAxis = *useAxis;
        data->Get("zoomAxisKey", zoomAxis->axisKey);
        data->Get("zoomPlusKey", zoomAxis->plusKey);
        data->Get("zoomMinusKey", zoomAxis->minusKey);
    }
}

void MouseCameraSettings::Setup(Ref<WorldObject> camera) {
    // The settings pass themselves as the MouseCameraOptions of the new TouchCamera.
    // `useUnscaledTime` is not part of those options and so goes along as an argument of its own.
    SetUpCameraControl<TouchCamera, MouseCameraOptions>(camera, *this, useUnscaledTime);
}

void MouseCameraSettings::StoreRotation(float current, float damped) {
    storedRotation = current;
    storedLastTargetRotation = damped;
    hasStoredValues = true;
}

void MouseCameraSettings::StoreZoom(float current, float damped) {
    storedHeight = current;
    storedLastTargetHeight = damped;
    hasStoredValues = true;
}

void MouseCameraSettings::GetStoredRotation(float& current, float& damped) {
    // With nothing stored yet, both arguments stay as the caller filled them, so the first camera
    // of a game starts from its own settings.
    if (hasStoredValues) {
        current = storedRotation;
        damped = storedLastTargetRotation;
    }
}

void MouseCameraSettings::GetStoredZoom(float& current, float& damped) {
    if (hasStoredValues) {
        current = storedHeight;
        damped = storedLastTargetHeight;
    }
}

// The camera

bool TouchCamera::AllowRotation() {
    // Asked anew at each use, because a glide to another target can begin or end between two
    // frames; `allowRotation` alone does not tell whether the player may turn the camera now.
    return allowRotation && !(cameraTargetChangeBlockRotation && IsCameraTargetTransition());
}

bool TouchCamera::AllowZoom() {
    return allowZoom && !(cameraTargetChangeBlockZoom && IsCameraTargetTransition());
}

void TouchCamera::CameraTargetChanged(Ref<WorldObject> /*oldTarget*/, Ref<WorldObject> /*newTarget*/) {
    if (cameraTargetChangeResetRotation) {
        ResetRotation();
    }
    if (cameraTargetChangeResetZoom) {
        ResetZoom();
    }
}

void TouchCamera::OnFirstFrame() {
    // Damping starts from where the camera already stands in the scene, so it glides from there
    // into its orbit instead of jumping.
    lastTargetRotation = GetTransform()->EulerAngles().y;
    lastTargetHeight = GetTransform()->Position().y;
    // The values to reset to are taken before the remembered ones are read below. In the other
    // order a reset would go back to the last scene's turn and zoom, not to the configured ones.
    startHeight = height;
    startRotation = rotation;
    if (rememberRotation && AllowRotation()) {
        ProjectMouseCamera()->GetStoredRotation(rotation, lastTargetRotation);
    }
    // The second value of the stored zoom goes back to the damped rotation, as it was stored.
    if (rememberZoom && AllowZoom()) {
        ProjectMouseCamera()->GetStoredZoom(height, lastTargetRotation);
    }
}

void TouchCamera::OnDestroyed() {
    // The settings are reached through Qarn, so once it is no longer initialized there is nowhere
    // to store the values.
    if (!Qarn::Initialized()) {
        return;
    }
    if (rememberRotation && AllowRotation()) {
        ProjectMouseCamera()->StoreRotation(rotation, lastTargetRotation);
    }
    if (rememberZoom && AllowZoom()) {
        ProjectMouseCamera()->StoreZoom(height, lastTargetRotation);
    }
}

// Dragging adds to `rotation` without end, and a float gets coarser as it grows. At 36010 degrees,
// 36000 is taken off and 10 is left. The damped angle moves by the same amount, so the gap between
// the two stays as it was; without that, the damping would spin the camera back through a hundred
// turns.
void TouchCamera::KeepRotationBounded() {
    if (rotation < -kRotationBound || rotation >= kRotationBound) {
        const float turns = static_cast<float>(ToInt(rotation / kRotationBound)) * kRotationBound;
        rotation -= turns;
        lastTargetRotation -= turns;
    }
}

void TouchCamera::PointerInput() {
    Vector3 point;
    if (!(AllowRotation() || AllowZoom()) || !mouseTouch->Interacted(point)) {
        return;
    }
    Vector3 change = mouseTouch->GetLastChange();
    // The smaller part of the drag is dropped: (5, -2) becomes (5, 0) and only turns the camera,
    // while (1, 4) becomes (0, 4) and only zooms. A tie turns. If just one of the two is allowed
    // now, nothing is dropped, and that one gets its part of even a slanted drag.
    if (allowRotation && AllowRotation() && AllowZoom() && limitChange) {
        (std::abs(change.x) >= std::abs(change.y) ? change.y : change.x) = 0;
    }
    if (AllowRotation()) {
        rotation += change.x * rotationFactor;
    }
    if (AllowZoom()) {
        height += change.y * zoomFactor;
    }
    KeepRotationBounded();
}

void TouchCamera::OnFrameEnd() {
    // Without a target there is nothing to orbit: the camera stays where it is, and neither drags
    // nor zoom keys are read.
    auto target = LookTarget(onChild);
    if (!target) {
        return;
    }
    PointerInput();
    if (AllowZoom()) {
        height += zoomAxis->GetAxis(/*negatePlusMinus=*/true) * zoomKeyChange;
    }
    // The wanted height is clamped itself, after both kinds of input, so zooming on at a limit
    // saves nothing up and the first movement back takes effect at once.
    height = Math::Clamp(height, minHeight, maxHeight);

    const Vector3 targetPosition = target->GetTransform()->Position();
    float h = targetPosition.y + height;
    // With a damping of 2 and a frame of 0.02 seconds the camera goes 0.04 of the way: from 5
    // toward 15 it gets to 5.4. The result is the starting point of the next frame.
    if (heightDamping > 0) {
        h = Math::Lerp(lastTargetHeight, h, heightDamping * DeltaTime());
    }
    lastTargetHeight = h;
    float r = rotation;
    // The angles are blended as plain numbers, not by the shortest way round. As `rotation` may
    // run past 360, a drag from 350 to 370 goes on forward by 20 degrees.
    if (rotationDamping > 0) {
        r = Math::Lerp(lastTargetRotation, r, rotationDamping * DeltaTime());
    }
    lastTargetRotation = r;

    // The place is first worked out straight behind the target, then swung around it. For a target
    // at the origin, height 15 and distance 10, that is (0, 15, -10), and a turn of 180 degrees
    // makes it (0, 15, 10). The swing is about the up axis, so it leaves the height alone.
    const Vector3 behind(targetPosition.x, h, targetPosition.z - distance);
    const Vector3 position = targetPosition + Quaternion::Euler(0, r, 0) * (behind - targetPosition);
    UpdatePosition(position, Quaternion::LookRotation(targetPosition - position));
}

}  // namespace QarnFramework
