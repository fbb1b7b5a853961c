/*
 * Carries out three timed movements, of the camera, of an object kept at a group's centre and of a
 * shaken object, a little further on each frame that is not paused. A start method stores the
 * goal, restarts the clock inherited from `TimedMover` and arms the mover. `Move` then advances
 * that clock, writes the transform and disarms the mover when the time is up. The camera's two
 * kinds of movement share the one clock, so starting either of them stops the other first.
 */
#include "framework/events/movers/scene_movers.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/game/cameras/camera_position.h"

namespace QarnFramework {

QARN_CLASS(CameraEventMover, TimedMover) {
    QARN_HOLDS(cam, cameraComponent, camPos, target);
}

QARN_CLASS(CenterEventMover, TimedMover) {
    QARN_HOLDS(targets);
}

QARN_CLASS(ShakeEventMover, TimedMover) {
    QARN_HOLDS(taret);
}

namespace {

constexpr float kFullTurn = 6.2831855F;

}  // namespace

// The camera

void CameraEventMover::Begin(Ref<Transform> camera, EaseType easeType, float duration) {
    // With a move and a rotation both armed, `Move` would advance the shared clock twice a frame,
    // and both would end early.
    Stop();
    cam = camera;
    cameraComponent = cam->Object()->GetComponent<Engine::Camera>();
    interpolate = Interpolate::Ease(easeType);
    StartClock(duration);
    camPos = nullptr;
    // The start is stored once and every later frame is worked out from it, not from where the
    // camera stands by then.
    startPos = cam->Position();
    startRot = cam->Rotation();
    if (cameraComponent) {
        startFoV = cameraComponent->fieldOfView;
    }
}

void CameraEventMover::SetTargetData(Vector3 position, Quaternion rotation, float fieldOfView, Ref<Transform> camera,
                                     EaseType easeType, float duration) {
    Begin(camera, easeType, duration);
    // Position and field of view are eased as a start and a distance, the rotation as a start and
    // an end. Going from x = 2 to x = 5 stores a distance of 3.
    distancePos = position - startPos;
    endRot = rotation;
    distanceFov = fieldOfView - startFoV;
    running = true;
}

void CameraEventMover::SetTargetData(Ref<CameraPosition> cameraPosition, Ref<Transform> camera, Ref<Transform> goal,
                                     EaseType easeType, float duration) {
    Begin(camera, easeType, duration);
    // The pose that the settings give, worked out on a stand-in for the camera.
    auto standIn = Make<WorldObject>("_CameraTarget");
    auto pose = standIn->GetTransform();
    // Starts at the camera's own pose, so whatever `Use` leaves as it is gives a distance of 0 and
    // does not move the camera.
    pose->SetPositionAndRotation(startPos, startRot);
    cameraPosition->Use(pose, goal);
    distancePos = pose->Position() - startPos;
    endRot = pose->Rotation();
    distanceFov = cameraPosition->fieldOfView - startFoV;
    EngineWrapper::Destroy(standIn);
    running = true;
}

void CameraEventMover::CameraRotate(Ref<Transform> camera, Ref<Transform> goal, Vector3 axes, float duration,
                                    float speed) {
    Stop();
    cam = camera;
    cameraComponent = cam->Object()->GetComponent<Engine::Camera>();
    target = goal;
    rotateSpeed = speed;
    rotationAxis = axes;
    StartClock(duration);
    rotating = true;
}

void CameraEventMover::Stop() {
    running = false;
    rotating = false;
}

void CameraEventMover::Move(float delta) {
    if (!cam) {
        return;
    }
    if (running) {
        MoveToPose(delta);
    }
    if (rotating) {
        RotateAround(delta);
    }
}

void CameraEventMover::MoveToPose(float delta) {
    const bool done = AdvanceClock(delta);
    cam->SetPositionAndRotation(Interpolate::Ease(interpolate, startPos, distancePos, time, time2),
                                Interpolate::Ease(interpolate, startRot, endRot, time, time2));
    if (cameraComponent) {
        cameraComponent->fieldOfView = Interpolate::Ease(interpolate, startFoV, distanceFov, time, time2);
    }
    if (done) {
        running = false;
    }
}

void CameraEventMover::RotateAround(float delta) {
    // A target that has gone ends the rotation, since there is no point left to turn around.
    if (!target) {
        rotating = false;
        return;
    }
    const bool done = AdvanceClock(delta);
    // The target's position is read anew each frame, so the camera goes along with a moving
    // target. The angle is this frame's share: a speed of 90 and a delta of 0.02 turn it by 1.8.
    cam->RotateAround(target->Position(), rotationAxis, rotateSpeed * delta);
    if (done) {
        rotating = false;
    }
}

// The centre of a group

void CenterEventMover::SetCenter(const List<Ref<WorldObject>>& objects, bool local, Vector3 moved, float duration) {
    // A copy: the camera step puts this mover's own object in place of the objects in its list at once, and a walk
    // empties its targets while a centre it made still lives out its delay, and the mover goes on following them.
    targets = objects;
    offset = moved;
    localSpace = local;
    StartClock(duration);
    // Places the object at once, so it does not wait at its old position for the first frame.
    Place();
}

void CenterEventMover::Place() {
    auto own = GetTransform();
    // The object goes back to the bare centre before the offset is added. Otherwise the offset
    // would pile up with every frame.
    TransformHelper::SetCenterPosRot(own, targets);
    own->SetPosition(localSpace ? own->TransformPoint(offset) : own->Position() + offset);
}

void CenterEventMover::Move(float delta) {
    // An empty list is the idle state, both before `SetCenter` and after the clearing below.
    if (targets.IsEmpty()) {
        return;
    }
    const bool done = AdvanceClock(delta);
    Place();
    if (done) {
        targets.Clear();
        EngineWrapper::Destroy(Object());
    }
}

// Shaking

void ShakeEventMover::StartShake(Ref<Transform> shaken, float duration, float x, float y, float z, float speed) {
    shaking = false;
    taret = shaken;
    StartClock(duration);
    xIntensity = x;
    yIntensity = y;
    zIntensity = z;
    shakeSpeed = speed;
    hitTime = Engine::Time::Now();
    originalPosition = taret->LocalPosition();
    shaking = true;
}

void ShakeEventMover::Stop() {
    shaking = false;
}

void ShakeEventMover::Move(float delta) {
    if (!taret || !shaking) {
        return;
    }
    const bool done = AdvanceClock(delta);
    // The end is handled before the division by `time2`: a duration of 0 is over on the first call
    // and never gets that far.
    if (done) {
        // An amount of 0 puts the shaken axes back exactly on their original values.
        taret->SetLocalPosition(Shaken(taret->LocalPosition(), 0));
        shaking = false;
        return;
    }
    const float phase = (Engine::Time::Now() - hitTime) * shakeSpeed;
    // Grows from nothing to full strength over the shake.
    const float factor = 1 - (time2 - time) / time2;
    // With `time` 0.5 of a `time2` of 2, the factor is 1 - 1.5 / 2 = 0.25, so the swing reaches a
    // quarter of each intensity.
    taret->SetLocalPosition(Shaken(taret->LocalPosition(), factor * std::sin(phase)));
    // After a full turn of the sine the phase starts again from 0. At a speed of 10 that is about
    // every 0.63 seconds.
    if (phase > kFullTurn) {
        hitTime = Engine::Time::Now();
    }
}

Vector3 ShakeEventMover::Shaken(Vector3 current, float amount) {
    // An intensity of 0 leaves the axis alone, so something else may move the object along it
    // meanwhile. Otherwise an original x of 1, an intensity of 0.5 and an amount of 0.4 give 1.2.
    if (xIntensity != 0) {
        current.x = originalPosition.x + amount * xIntensity;
    }
    if (yIntensity != 0) {
        current.y = originalPosition.y + amount * yIntensity;
    }
    if (zIntensity != 0) {
        current.z = originalPosition.z + amount * zIntensity;
    }
    return current;
}

}  // namespace QarnFramework
