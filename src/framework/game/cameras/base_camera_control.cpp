/*
 * Moves a camera after a target and glides it over when the target changes. SetCameraControlTarget
 * stores the new target and its transition, then StartGlide records where the camera is and sets
 * the clock `transitionTime` to 0. From then on UpdatePosition goes through TransitionUpdate,
 * which advances the clock and lets the transition place the camera until its duration is reached.
 * A negative clock means no glide is running, and the wanted place is then set directly.
 */
#include "framework/game/cameras/base_camera_control.h"

#include "engine/scene/time.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/cameras/collision_camera.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(CameraControlTargetTransition, BaseData) {
    QARN_STORED(enabled, time, perWorldUnit, usePosition, positionEaseType, useRotation, rotationEaseType);
    QARN_MEANS(enabled,
               "When the camera control gets a new target, the camera glides to its new place; off, it "
               "jumps there at once.");
    QARN_MEANS(time,
               "How many seconds the glide takes, or with `perWorldUnit` the seconds for each unit between the "
               "old target and the new, measured across the ground.");
    QARN_MEANS(perWorldUnit, "`time` is for each unit of distance between the targets, so a longer way takes longer.");
    QARN_MEANS(usePosition, "The camera's position glides; off, it follows the new target's place at once.");
    QARN_MEANS(positionEaseType, "With `usePosition`, how the position's glide speeds up and slows down.");
    QARN_MEANS(useRotation, "The camera's rotation glides; off, it turns to the new view at once.");
    QARN_MEANS(rotationEaseType, "With `useRotation`, how the rotation's glide speeds up and slows down.");
}

QARN_CLASS(BaseCameraControl, Component) {
    QARN_STORED(cameraTarget, useUnscaledTime);
    QARN_HOLDS(targetTransition);
    QARN_MEANS(cameraTarget,
               "The object the camera follows; none follows the player. Events that change the camera's "
               "target set it.");
    QARN_MEANS(useUnscaledTime,
               "The camera moves in real time, so it keeps moving while the game is paused or slowed.");
}

QARN_CLASS(NoCameraControl, Component) {}

void RegisterCameraControl(Ref<Component> control) {
    Qarn::Control()->AddCameraControl(control);
}

// Glides

void CameraControlTargetTransition::StartTransition(Ref<Transform> transform, float distance) {
    if (usePosition) {
        startPosition = transform->Position();
        // The ease function is looked up once, so a later change of `positionEaseType` does not
        // reach a transition that has already glided.
        if (!positionEase) {
            positionEase = Interpolate::Ease(positionEaseType);
        }
    }
    if (useRotation) {
        startRotation = transform->Rotation();
        if (!rotationEase) {
            rotationEase = Interpolate::Ease(rotationEaseType);
        }
    }
    // With `perWorldUnit`, a `time` of 0.5 and a distance of 8 give a glide of 4 seconds; without
    // it the glide takes 0.5 seconds at any distance.
    duration = perWorldUnit ? time * distance : time;
}

bool CameraControlTargetTransition::Transition(Ref<Transform> transform, Vector3 position, Quaternion rotation,
                                               float elapsedTime) {
    if (usePosition) {
        // The start stays fixed while the change is worked out anew from the wanted place at each
        // step, so a target that moves during the glide is still met.
        position = Interpolate::Ease(positionEase, startPosition, position - startPosition, elapsedTime, duration);
    }
    if (useRotation) {
        // A duration of 0, as when `perWorldUnit` meets a distance of 0, counts as fully done here
        // instead of dividing by zero.
        const float progress = duration > 0 ? Math::Clamp01(elapsedTime / duration) : 1;
        const Quaternion towards = Quaternion::Lerp(startRotation, rotation, progress);
        rotation = Interpolate::Ease(rotationEase, startRotation, towards, elapsedTime, duration);
    }
    if (usePosition && useRotation) {
        transform->SetPositionAndRotation(position, rotation);
    } else if (usePosition) {
        transform->SetPosition(position);
    } else if (useRotation) {
        transform->SetRotation(rotation);
    }
    return elapsedTime >= duration;
}

// The control

void BaseCameraControl::OnEnabled() {
    // The collision camera corrects the place that a control has set, so it has to take its turn
    // after the control.
    if (auto collision = Object()->GetComponent<CollisionCamera>()) {
        collision->RunAfterControl();
    }
}

// The glide's clock runs on this too, so `useUnscaledTime` also decides whether a glide goes on
// during a pause.
float BaseCameraControl::DeltaTime() {
    return useUnscaledTime ? Qarn::Core()->GUITimeDelta() : Engine::Time::Delta();
}

// Worked out at each call and not stored, so a player that spawns later or is replaced is picked
// up while `cameraTarget` is empty.
Ref<WorldObject> BaseCameraControl::CameraTarget() {
    if (cameraTarget) {
        return cameraTarget;
    }
    auto game = Qarn::Game();
    return game ? game->GetPlayer() : nullptr;
}

Ref<WorldObject> BaseCameraControl::LookTarget(const std::string& onChild) {
    auto target = CameraTarget();
    // This comes before the early return so that both losing and regaining a target reach the flag
    // in TraceFollowsNothing.
    if (PlayTrace::Events()) {
        TraceFollowsNothing(!target);
    }
    if (!target || onChild.empty()) {
        return target;
    }
    auto child = TransformHelper::GetChildObject(onChild, target);
    return child ? child : target;
}

void BaseCameraControl::TraceFollowsNothing(bool followsNothing) {
    if (followsNothing && !toldFollowsNothing) {
        PlayTrace::Write("camera \"" + Object()->Name() + "\" (" + GetClassInfo().SimpleName() +
                         "): follows nothing, since no cameraTarget is set and the game has no player (none was "
                         "spawned, or it was removed)");
    }
    // Remembering the last state makes the message appear on the change to nothing: target, none,
    // none, target, none writes it twice.
    toldFollowsNothing = followsNothing;
}

// The project's transition is handed out itself, not as a copy, so a glide that uses it keeps its
// start and duration in that object.
Ref<CameraControlTargetTransition> BaseCameraControl::CameraTargetTransition() {
    return targetTransition ? targetTransition : Qarn::GameControls()->cameraControl->targetTransition;
}

// `enabled` is read again at each call, so switching it off during a glide makes the next
// UpdatePosition set the wanted place directly.
bool BaseCameraControl::IsCameraTargetTransition() {
    auto transition = CameraTargetTransition();
    return transition && transition->enabled && transitionTime >= 0;
}

void BaseCameraControl::SetCameraControlTarget(Ref<WorldObject> target, Ref<CameraControlTargetTransition> transition) {
    auto oldTarget = CameraTarget();
    // The targets in force are compared, so naming the player while the camera already follows it
    // by default changes nothing. The second test covers clearing a target that was not set.
    if (oldTarget == target || (!cameraTarget && !target)) {
        return;
    }
    cameraTarget = target;
    // Asked again because an empty `target` falls back to the player.
    auto newTarget = CameraTarget();
    // Must be set before StartGlide, which reads it through CameraTargetTransition.
    targetTransition = transition;
    // Used when there was no old target to measure from; a `perWorldUnit` glide then takes exactly
    // `time` seconds.
    float distance = 1;
    if (oldTarget && newTarget) {
        distance = VectorHelper::Distance(oldTarget->GetTransform()->Position(), newTarget->GetTransform()->Position(),
                                          /*ignoreHeightDistance=*/true);
    }
    StartGlide(newTarget, distance);
    CameraTargetChanged(oldTarget, newTarget);
}

void BaseCameraControl::ResetCurrentCameraTarget(Ref<CameraControlTargetTransition> transition) {
    auto target = CameraTarget();
    targetTransition = transition;
    // Old and new target are the same here, so the way is measured from the camera itself.
    const float distance = target
                               ? VectorHelper::Distance(GetTransform()->Position(), target->GetTransform()->Position(),
                                                        /*ignoreHeightDistance=*/true)
                               : 0;
    StartGlide(target, distance);
    CameraTargetChanged(target, target);
}

void BaseCameraControl::StartGlide(Ref<WorldObject> target, float distance) {
    auto transition = CameraTargetTransition();
    if (target && transition && transition->enabled) {
        transitionTime = 0;
        transition->StartTransition(GetTransform(), distance);
    } else {
        // This also cuts off a glide that is still running, as when the new target is missing.
        transitionTime = -1;
    }
}

void BaseCameraControl::UpdatePosition(Vector3 position, Quaternion rotation) {
    if (IsCameraTargetTransition()) {
        TransitionUpdate(position, rotation);
    } else {
        GetTransform()->SetPositionAndRotation(position, rotation);
    }
}

void BaseCameraControl::TransitionUpdate(Vector3 position, Quaternion rotation) {
    transitionTime += DeltaTime();
    if (CameraTargetTransition()->Transition(GetTransform(), position, rotation, transitionTime)) {
        transitionTime = -1;
        // The control's own transition serves a single glide; once it is dropped, the project's
        // applies again.
        targetTransition = {};
    }
}

}  // namespace QarnFramework
