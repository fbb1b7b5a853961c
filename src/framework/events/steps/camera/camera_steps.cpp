/*
 * Puts camera steps into effect: each one gets the camera from the event, starts a move or writes
 * a property, and sends the event on to `next`. The aiming steps share one walk over the selected
 * objects, which keeps its place in the step's own members while the event counts the time between
 * aims. Moves over time are handed to mover components on the camera's object, so the steps only
 * start them and let the event wait alongside. Several steps act only when the event performs its
 * camera; without a movable camera the timed ones still keep their timing. The class blocks at the
 * top list the settings and their meanings, which the methods below rely on.
 */
#include "framework/events/steps/camera/camera_steps.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/movers/scene_movers.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/game/cameras/camera_position.h"
#include "framework/game/cameras/collision_camera.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/mount_settings.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CameraWalkStep, BaseEventStep) {
    QARN_STORED(onObject, useCenter, useAll, timeBetween, waitBetween, time, wait);
    // The state of a running walk that refers to other objects, listed apart from the stored
    // settings. The other two running members, `index` and `stepTime`, are plain numbers.
    QARN_HOLDS(camera, list, center);
    QARN_MEANS(onObject, "The objects the event's camera is aimed at.");
    QARN_MEANS(useCenter, "With several objects, the camera aims once at the point in their middle.");
    QARN_MEANS(useAll, "The camera aims at each object in turn; off, only at the first.");
    QARN_MEANS(timeBetween, "With `useAll`, seconds between the end of one aim and the start of the next.");
    QARN_MEANS(waitBetween, "With `useAll`, the event waits for the last object; off, it goes on after the first.");
    QARN_MEANS(time, "The seconds each aim takes, where the step moves the camera over time.");
    QARN_MEANS(wait, "The event waits until the camera's move has ended before `next`.");
}

QARN_CLASS(ChangeCameraPositionStep, CameraWalkStep) {
    QARN_STORED(useObject, setPosition, localSpace, pOffset, setRotation, rOffset, setFoV, fov);
    // `id` is tied to the camera position data type, and `Aim` looks it up in
    // `Qarn::CameraPositions()`.
    QARN_STORED_WITH(id, Id(QarnDataType::CameraPosition));
    QARN_STORED(fade, interpolation);
    QARN_MEANS(useObject,
               "Places the camera by the object itself, with `pOffset` and `rOffset`; off, at the camera position `id` "
               "seen from the object.");
    QARN_MEANS(
        setPosition,
        "With `useObject`, the camera moves to the object's position plus `pOffset`; off, it stays where it is.");
    QARN_MEANS(localSpace, "With `useObject`, whether `pOffset` is taken in the object's own space or the world's.");
    QARN_MEANS(pOffset, "With `setPosition`, added to the object's position.");
    QARN_MEANS(setRotation, "With `useObject`, the camera turns as the object is turned, plus `rOffset`.");
    QARN_MEANS(rOffset, "With `setRotation`, the angles added to the object's, in degrees.");
    QARN_MEANS(setFoV, "With `useObject`, the camera's field of view becomes `fov`.");
    QARN_MEANS(fov, "With `setFoV`, the field of view, in degrees.");
    QARN_MEANS(id, "Without `useObject`, the camera position placed relative to the object.");
    QARN_MEANS(fade, "The camera moves there over `time` seconds; off, it is there at once.");
    QARN_MEANS(interpolation, "With `fade`, how the move eases between start and end.");
}

QARN_CLASS(RotateCameraAroundStep, CameraWalkStep) {
    QARN_STORED(speed, angles);
    QARN_MEANS(speed, "Degrees a second the camera circles the object, for `time` seconds.");
    QARN_MEANS(angles, "The axes the camera circles the object about; 0 leaves an axis out.");
}

QARN_CLASS(InitialCameraPositionStep, BaseEventStep) {
    QARN_STORED(fade, time, wait, interpolation);
    QARN_MEANS(
        fade,
        "The camera moves back over `time` seconds; off, it is back at once where it was when the event started.");
    QARN_MEANS(time, "With `fade`, the seconds the move back takes.");
    QARN_MEANS(wait, "With `fade`, the event waits until the camera is back before `next`.");
    QARN_MEANS(interpolation, "With `fade`, how the move eases between start and end.");
}

QARN_CLASS(ShakeCameraStep, BaseEventStep) {
    QARN_STORED(time, wait, xShake, intensity, yShake, yIntensity, zShake, zIntensity, speed);
    QARN_MEANS(time, "The seconds the camera shakes.");
    QARN_MEANS(wait, "The event waits until the shake has ended before `next`.");
    QARN_MEANS(xShake, "The camera shakes sideways, by `intensity`.");
    QARN_MEANS(intensity, "With `xShake`, how far the camera shakes sideways.");
    QARN_MEANS(yShake, "The camera shakes up and down, by `yIntensity`.");
    QARN_MEANS(yIntensity, "With `yShake`, how far the camera shakes up and down.");
    QARN_MEANS(zShake, "The camera shakes to and fro, by `zIntensity`.");
    QARN_MEANS(zIntensity, "With `zShake`, how far the camera shakes to and fro.");
    QARN_MEANS(speed, "How fast the camera shakes.");
}

QARN_CLASS(MountCameraStep, InstantStep) {
    QARN_STORED(mount, targetObject, mountSettings);
    QARN_MEANS(mount, "Fixes the camera to the first object of `targetObject`; off, frees it from whatever holds it.");
    QARN_MEANS(targetObject, "With `mount`, the object the camera is fixed to.");
    QARN_MEANS(mountSettings, "With `mount`, where on the object the camera sits and how it turns with it.");
}

QARN_CLASS(OrthographicCameraStep, InstantStep) {
    QARN_STORED(orthographic, orthographicSize);
    QARN_MEANS(orthographic, "The camera draws without perspective; off, with it.");
    QARN_MEANS(orthographicSize, "With `orthographic`, half the height of what the camera shows, in world units.");
}

QARN_CLASS(IsCameraOrthographicStep, ConditionStep) {}

QARN_CLASS(ChangeCameraOptionsStep, InstantStep) {
    QARN_STORED(changeBGColor, bgColor, changeClearFlags, clearFlags, changeCullingMask, cullingMask,
                changeDepthTextureMode, depthTextureMode, changeEventMask, eventMask, changeRenderingPath,
                renderingPath, changeTransparencySortMode, transparencySortMode);
    QARN_MEANS(changeBGColor, "The camera's background colour becomes `bgColor`.");
    QARN_MEANS(bgColor, "With `changeBGColor`, the colour drawn where nothing is.");
    QARN_MEANS(changeClearFlags, "The camera clears the picture as `clearFlags` says.");
    QARN_MEANS(clearFlags,
               "With `changeClearFlags`, what the camera draws behind everything: the sky, a colour, or nothing new.");
    QARN_MEANS(changeCullingMask, "The camera draws only the layers of `cullingMask`.");
    QARN_MEANS(cullingMask, "With `changeCullingMask`, the layers the camera draws.");
    QARN_MEANS(changeDepthTextureMode, "Not supported by the renderer: the step logs a warning and changes nothing.");
    QARN_MEANS(depthTextureMode, "Stored and shown in the reference; nothing in play reads it.");
    QARN_MEANS(changeEventMask, "Not supported by the renderer: the step logs a warning and changes nothing.");
    QARN_MEANS(eventMask, "Stored and shown in the reference; nothing in play reads it.");
    QARN_MEANS(changeRenderingPath, "Not supported by the renderer: the step logs a warning and changes nothing.");
    QARN_MEANS(renderingPath, "Stored and shown in the reference; nothing in play reads it.");
    QARN_MEANS(changeTransparencySortMode,
               "Not supported by the renderer: the step logs a warning and changes nothing.");
    QARN_MEANS(transparencySortMode, "Stored and shown in the reference; nothing in play reads it.");
}

QARN_CLASS(CollisionCameraStep, InstantStep) {
    QARN_STORED(enable);
    QARN_MEANS(enable, "Switches on the camera's collision camera, which keeps it out of walls; off, switches it off.");
}

QARN_CLASS(CameraControlTargetStep, InstantStep) {
    // An older key, `reset`, is not listed here, because `SetData` reads it by name and turns it
    // into `type`.
    QARN_STORED(type, onObject, ownControlTargetTransition, controlTargetTransition);
    QARN_MEANS(
        type,
        "What the camera controls follow: the first object of `onObject`, again their own target, or the player.");
    QARN_MEANS(onObject, "With the World Object `type`, the object the camera controls follow.");
    QARN_MEANS(ownControlTargetTransition,
               "The change of target moves as `controlTargetTransition` says; off, as the controls' own settings say.");
    QARN_MEANS(controlTargetTransition,
               "With `ownControlTargetTransition`, how the camera moves over to its new target.");
}

QARN_CLASS(InCameraTransitionStep, ConditionStep) {}

namespace {

// A value that was not set counts as 0, so a step without a `time` takes no time.
float CameraStepValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

// Passes an empty camera through as an empty component, so callers can hand in the result of
// `MovableCamera` and test once.
Ref<Engine::Camera> CameraComponent(Ref<Transform> camera) {
    return camera ? camera->Object()->GetComponent<Engine::Camera>() : nullptr;
}

/// The event's camera when the event may move it now; the play trace tells why none where there is none.
Ref<Transform> MovableCamera(Ref<BaseEvent> event) {
    // The camera is asked for only when the event performs its camera. A caller gets the same
    // empty result whether the event may not move a camera or has none.
    auto camera = event->PerformCamera() ? event->GetCamera() : nullptr;
    if (!camera && PlayTrace::Events()) {
        event->TraceNoCamera();
    }
    return camera;
}

/// Ends at `next`, after `seconds` when the event waits.
void CameraStepFinish(Ref<BaseEvent> event, bool waits, float seconds, int next) {
    // `seconds` counts only when the event waits; otherwise the event goes on at once and a move
    // already started runs on beside it.
    if (waits) {
        event->StartTime(seconds, next);
    } else {
        event->StepFinished(next);
    }
}

/// Where the engine's camera stands for a stored clear-flags number: the sky, a plain colour, or what was drawn before.
Engine::CameraBackground CameraStepBackground(int clearFlags) {
    // Only 1 and 2 have a background of their own. Every other stored number, such as 0, 3 or 4,
    // keeps what was drawn before.
    switch (clearFlags) {
        case 1:
            return Engine::CameraBackground::Sky;
        case 2:
            return Engine::CameraBackground::Color;
        default:
            return Engine::CameraBackground::Keep;
    }
}

}  // namespace

// Aiming at objects

void CameraWalkStep::SetData(Ref<DataObject> data) {
    // The base class loads first, so that the upgrade of `time` comes after the normal loading and
    // is not overwritten by it.
    BaseEventStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

float CameraWalkStep::TimeValue(Ref<BaseEvent> event) {
    return CameraStepValue(time, event);
}

// Starts the walk: it checks the camera, collects the objects, fixes the time of an aim and makes
// the first aim through `Continue`. All running state is set afresh here, so nothing of an earlier
// run is carried over.
void CameraWalkStep::Execute(Ref<BaseEvent> event) {
    if (!event->PerformCamera()) {
        if (PlayTrace::Events()) {
            event->TraceNoCamera();
        }
        // An event that does not perform its camera still spends the time of one aim if the step
        // would wait at its end. With `time` 2 and a waiting step, the event goes on after 2
        // seconds, as it would after a single visible move.
        CameraStepFinish(event, WaitsForTime(), TimeValue(event), next);
        return;
    }
    camera = event->GetCamera();
    if (!camera && PlayTrace::Events()) {
        event->TraceNoCamera();
    }
    list = SelectedObjects(event, onObject);
    index = 0;
    // Without a camera or without objects there is nothing to wait for, so the event goes on at
    // once, whatever `wait` says. The references are dropped first, so the step does not hold on
    // to them.
    if (!camera || list.IsEmpty()) {
        camera = nullptr;
        list.Clear();
        event->StepFinished(next);
        return;
    }
    // Read once for the whole walk. All aims then take the same time, even if the value behind
    // `time` changes in between.
    stepTime = StepTime(event);
    if (useCenter && list.Count() > 1) {
        // The centre object takes the place of the whole list, so the rest of the walk sees a
        // single target. Its mover gets the original list before that is replaced. With just one
        // object selected, the camera aims at that object directly.
        center = Make<WorldObject>("_CenterObj");
        center->AddComponent<CenterEventMover>()->SetCenter(list, /*localSpace=*/false, Vector3(), stepTime);
        list = {center};
    }
    // Copied before `Continue`, because `Continue` may run through to `Finish`, which already
    // sends the event on. A waiting step then reads none of its members after that call.
    const bool waits = waitBetween;
    Continue(event);
    if (!waits) {
        // Without `waitBetween` the event goes on here, after the first aim, while later aims
        // still come through `StartContinue`. `Finish` then leaves the event alone, so the step
        // ends once in either case.
        event->StepFinished(next);
    }
}

// Aims at the current object and moves on, either in the same call or after a pause. `Execute`
// calls it for the first object and the event calls it again for the later ones. With three
// objects, `useAll`, `timeBetween` 0.5 and aims of 2 seconds, the aims start at 0, 2.5 and 5
// seconds; a step that waits at its end goes on at 7.
void CameraWalkStep::Continue(Ref<BaseEvent> event) {
    while (true) {
        // An empty entry is skipped without an aim, but its pause below still passes before the
        // next object's turn.
        if (auto object = list.GetOr(index)) {
            Aim(camera, object, stepTime);
        }
        // Advanced before the pause, so the next call resumes at the following object and not at
        // the one just aimed at.
        ++index;
        // `useCenter` ends the walk after one aim even with `useAll` on, because the centre stands
        // for all the objects.
        if (!useAll || useCenter || index >= list.Count()) {
            break;
        }
        // With no time to pass, the loop goes straight on and aims at all the remaining objects in
        // this one call, so the last aim decides where the camera ends.
        if (timeBetween > 0 || stepTime > 0) {
            event->StartContinue(timeBetween + stepTime, this);
            return;
        }
    }
    Finish(event);
}

// Ends the walk: it clears the running state and, with `waitBetween`, sends the event on. Without
// `waitBetween` the event has its own call in `Execute`.
void CameraWalkStep::Finish(Ref<BaseEvent> event) {
    const bool waitsAtEnd = waitBetween && WaitsForTime();
    if (waitBetween && center) {
        // When the event waits for the last aim, the centre object stays for that time too, since
        // the camera's move may still need it as its target. An aim of 2 seconds puts its removal
        // off by 2 seconds.
        EngineWrapper::Destroy(center, waitsAtEnd ? stepTime : 0.0F);
    }
    // Both values are copied and the members cleared before the event is sent on. Going on could
    // lead the event back to this step, and clearing afterwards would wipe the state of the new
    // run.
    const float seconds = stepTime;
    const bool finishes = waitBetween;
    camera = nullptr;
    list.Clear();
    index = 0;
    center = nullptr;
    stepTime = 0;
    if (finishes) {
        CameraStepFinish(event, waitsAtEnd, seconds, next);
    }
}

void ChangeCameraPositionStep::SetData(Ref<DataObject> data) {
    CameraWalkStep::SetData(data);
    localSpace->Upgrade(data, "localSpace");
}

// A placement without `fade` takes no time, even with `time` set. With `useAll`, only
// `timeBetween` then separates the aims.
float ChangeCameraPositionStep::StepTime(Ref<BaseEvent> event) {
    return fade ? TimeValue(event) : 0.0F;
}

// Picks one of four ways: fade or jump, to the object itself with offsets or to the stored camera
// position seen from the object. The offset settings have no effect without `useObject`, nor `id`
// with it.
void ChangeCameraPositionStep::Aim(Ref<Transform> camera, Ref<WorldObject> object, float seconds) {
    if (useObject) {
        fade ? FadeRelative(camera, object, seconds) : PlaceRelative(camera, object);
    } else if (fade) {
        camera->Object()->GetOrAddComponent<CameraEventMover>()->SetTargetData(
            Qarn::CameraPositions()->Get(id), camera, object->GetTransform(), interpolation, seconds);
    } else {
        Qarn::CameraPositions()->Get(id)->Use(camera, object->GetTransform());
    }
}

void ChangeCameraPositionStep::FadeRelative(Ref<Transform> camera, Ref<WorldObject> object, float seconds) {
    auto target = object->GetTransform();
    // The mover needs a complete target, so each part that is not to change is filled with the
    // camera's present value. The target is worked out once, when the fade starts; the object's
    // later movement does not shift it.
    const Vector3 position = setPosition ? localSpace->GetOffsetPosition(target, pOffset) : camera->Position();
    // The angles are added axis by axis before they become a rotation: an object turned by (0, 90,
    // 0) with `rOffset` (10, 180, 0) gives (10, 270, 0).
    const Quaternion rotation = setRotation ? Quaternion::Euler(target->EulerAngles() + rOffset) : camera->Rotation();
    auto component = CameraComponent(camera);
    // Takes `fov` if asked for, else the camera's present field of view, and 40 where the object
    // has no camera component.
    const float fieldOfView = setFoV ? fov : component ? component->fieldOfView : 40.0F;
    camera->Object()->GetOrAddComponent<CameraEventMover>()->SetTargetData(position, rotation, fieldOfView, camera,
                                                                           interpolation, seconds);
}

void ChangeCameraPositionStep::PlaceRelative(Ref<Transform> camera, Ref<WorldObject> object) {
    auto target = object->GetTransform();
    // Writes only the parts that are asked for, and so needs no present values to fill the gaps.
    // Position and rotation go in one call when both change.
    if (setPosition) {
        const Vector3 position = localSpace->GetOffsetPosition(target, pOffset);
        if (setRotation) {
            camera->SetPositionAndRotation(position, Quaternion::Euler(target->EulerAngles() + rOffset));
        } else {
            camera->SetPosition(position);
        }
    } else if (setRotation) {
        camera->SetEulerAngles(target->EulerAngles() + rOffset);
    }
    if (auto component = setFoV ? CameraComponent(camera) : nullptr) {
        component->fieldOfView = fov;
    }
}

RotateCameraAroundStep::RotateCameraAroundStep() {
    // The shared walk leaves `time` empty, which counts as 0 seconds. One second gives a new step
    // a visible turn: at the default speed of 75 degrees a second, it circles 75 degrees.
    time = Make<EventFloat>(1.0F);
}

void RotateCameraAroundStep::Aim(Ref<Transform> camera, Ref<WorldObject> object, float seconds) {
    camera->Object()->GetOrAddComponent<CameraEventMover>()->CameraRotate(camera, object->GetTransform(), angles,
                                                                          seconds, speed);
}

// Restoring and shaking

void InitialCameraPositionStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void InitialCameraPositionStep::Execute(Ref<BaseEvent> event) {
    // Read before the camera is checked, because the wait at the end needs it even when no camera
    // can be moved.
    const float seconds = CameraStepValue(time, event);
    if (auto camera = MovableCamera(event)) {
        if (fade) {
            // The camera goes back under its first parent before the fade starts. Left under
            // another object, it would go on being carried along by it.
            camera->SetParent(event->InitialCamParent());
            camera->Object()->GetOrAddComponent<CameraEventMover>()->SetTargetData(
                event->InitialCamPosition(), event->InitialCamRotation(), event->InitialFieldOfView(), camera,
                interpolation, seconds);
        } else {
            event->ResetCameraPosition();
        }
    }
    // A reset without `fade` is done at once, so `wait` counts only together with `fade`.
    CameraStepFinish(event, fade && wait, seconds, next);
}

void ShakeCameraStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void ShakeCameraStep::Execute(Ref<BaseEvent> event) {
    const float seconds = CameraStepValue(time, event);
    if (auto camera = MovableCamera(event)) {
        // An axis that is switched off gets strength 0, whatever its stored strength. The defaults
        // pass 0.2, 0 and 0, a shake to the sides only.
        camera->Object()->GetOrAddComponent<ShakeEventMover>()->StartShake(
            camera, seconds, xShake ? intensity : 0.0F, yShake ? yIntensity : 0.0F, zShake ? zIntensity : 0.0F, speed);
    }
    CameraStepFinish(event, wait, seconds, next);
}

// Mounting, projection and options

void MountCameraStep::Apply(Ref<BaseEvent> event) {
    auto camera = MovableCamera(event);
    if (!camera) {
        return;
    }
    // Freeing comes before the check of the target and the mount settings, because it needs
    // neither.
    if (!mount) {
        camera->SetParent(nullptr);
        return;
    }
    if (!targetObject || !mountSettings) {
        return;
    }
    // Mounts to the first entry that is not empty and stops there. If there is none, the camera
    // stays as it was.
    for (auto object : SelectedObjects(event, targetObject)) {
        if (object) {
            mountSettings->MountTo(object->GetTransform(), camera);
            return;
        }
    }
}

void OrthographicCameraStep::Apply(Ref<BaseEvent> event) {
    if (auto component = CameraComponent(MovableCamera(event))) {
        component->orthographic = orthographic;
        // The size is read only when perspective is switched off; switching it back on leaves the
        // stored size alone. A size of 5 shows a height of 10 world units.
        if (orthographic) {
            component->orthographicSize = orthographicSize->GetValue(event);
        }
    }
}

bool IsCameraOrthographicStep::Holds(Ref<BaseEvent> event) {
    // Only looks at the camera, so it does not ask whether the event may move it. With no camera
    // or no camera component the condition does not hold.
    auto component = CameraComponent(event->GetCamera());
    return component && component->orthographic;
}

void ChangeCameraOptionsStep::Apply(Ref<BaseEvent> event) {
    // Takes the event's camera without asking `PerformCamera`. Without a camera component nothing
    // is changed and none of the warnings below is logged.
    auto component = CameraComponent(event->GetCamera());
    if (!component) {
        return;
    }
    if (changeBGColor) {
        component->backgroundColor = bgColor;
    }
    if (changeClearFlags) {
        component->background = CameraStepBackground(clearFlags);
    }
    if (changeCullingMask) {
        component->visibleLayers = Engine::LayerMask(cullingMask);
    }
    // The renderer draws one way only: it has no depth textures of its own, no other rendering paths or orders of
    // transparent objects, and no events that a camera's mask would filter.
    if (changeDepthTextureMode) {
        WarnNotSupported("a camera's depth texture mode");
    }
    if (changeEventMask) {
        WarnNotSupported("a camera's event mask");
    }
    if (changeRenderingPath) {
        WarnNotSupported("a camera's rendering path");
    }
    if (changeTransparencySortMode) {
        WarnNotSupported("a camera's transparency sort mode");
    }
}

void CollisionCameraStep::Apply(Ref<BaseEvent> event) {
    auto camera = event->GetCamera();
    // The collision camera may sit on an object below the camera's own. Where there is none, the
    // step does nothing.
    if (auto collision = camera ? camera->Object()->GetComponentInChildren<CollisionCamera>() : nullptr) {
        collision->SetEnabled(enable);
    }
}

// Camera control targets

void CameraControlTargetStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Data that has `reset` decides `type` by it, after the normal loading and therefore over any
    // `type` read there: true becomes `ResetToPlayer`, false becomes `WorldObject`. Data without
    // the key keeps the loaded `type`.
    if (auto reset = data->Find<bool>("reset")) {
        type = *reset ? TargetType::ResetToPlayer : TargetType::WorldObject;
    }
}

void CameraControlTargetStep::Apply(Ref<BaseEvent> event) {
    // An empty transition leaves the move to the controls' own settings. That is also the result
    // when the step's own transition is switched on but not set.
    auto transition = ownControlTargetTransition ? controlTargetTransition : nullptr;
    auto control = Qarn::Control();
    switch (type) {
        case TargetType::WorldObject:
            for (auto object : SelectedObjects(event, onObject)) {
                if (object) {
                    // The first entry that is not empty becomes the target. If the selection
                    // yields none, the controls keep the target they have.
                    control->SetCameraControlTarget(object, transition);
                    return;
                }
            }
            break;
        case TargetType::ResetCurrent:
            control->ResetCameraControlTarget(transition);
            break;
        case TargetType::ResetToPlayer:
            // An empty target stands for the player here, unlike `ResetCurrent`, which has a call
            // of its own.
            control->SetCameraControlTarget(nullptr, transition);
            break;
    }
}

bool InCameraTransitionStep::Holds(Ref<BaseEvent> /*event*/) {
    // Asks the game's control handler, not the event's camera, so the answer is the same for every
    // event.
    return Qarn::Control()->IsCameraTargetTransition();
}

}  // namespace QarnFramework::Events::Steps
