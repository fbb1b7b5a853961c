#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/events/movers/timed_mover.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// Moves the camera to a pose, or around a target.
class CameraEventMover : public TimedMover {
    QARN_DECLARE(CameraEventMover);

public:
    void SetTargetData(Vector3 position, Quaternion rotation, float fieldOfView, Ref<Transform> camera,
                       EaseType easeType, float duration);
    void SetTargetData(Ref<CameraPosition> cameraPosition, Ref<Transform> camera, Ref<Transform> target,
                       EaseType easeType, float duration);
    void CameraRotate(Ref<Transform> camera, Ref<Transform> target, Vector3 axes, float duration, float speed);
    void Stop();

protected:
    void Move(float delta) override;

private:
    /// Where every move to a pose starts.
    void Begin(Ref<Transform> camera, EaseType easeType, float duration);
    void MoveToPose(float delta);
    void RotateAround(float delta);

    Ref<Transform> cam;
    Ref<Engine::Camera> cameraComponent;
    bool running = false;
    Ref<CameraPosition> camPos;
    Ref<Transform> target;
    Interpolate::Function interpolate = nullptr;
    Vector3 startPos;
    Vector3 distancePos;
    Quaternion startRot;
    Quaternion endRot;
    float startFoV = 0;
    float distanceFov = 0;
    bool rotating = false;
    float rotateSpeed = 0;
    Vector3 rotationAxis;
};

/// Keeps its own object at the centre of others for a time, and then destroys it.
class CenterEventMover : public TimedMover {
    QARN_DECLARE(CenterEventMover);

public:
    /// Keeps a copy of the objects (the reason is beside the definition).
    void SetCenter(const List<Ref<WorldObject>>& objects, bool localSpace, Vector3 offset, float duration);

protected:
    void Move(float delta) override;

private:
    void Place();

    List<Ref<WorldObject>> targets;
    bool localSpace = false;
    Vector3 offset;
};

/// Shakes an object, harder toward the end, and puts it back.
class ShakeEventMover : public TimedMover {
    QARN_DECLARE(ShakeEventMover);

public:
    void StartShake(Ref<Transform> target, float duration, float xIntensity, float yIntensity, float zIntensity,
                    float speed);
    void Stop();

protected:
    void Move(float delta) override;

private:
    /// The shaken axes, with the others kept as they are now.
    Vector3 Shaken(Vector3 current, float amount);

    Ref<Transform> taret;
    float hitTime = 0;
    bool shaking = false;
    float xIntensity = 0;
    float yIntensity = 0;
    float zIntensity = 0;
    Vector3 originalPosition;
    float shakeSpeed = 0;
};

}  // namespace QarnFramework
