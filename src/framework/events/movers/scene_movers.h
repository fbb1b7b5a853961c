#pragma once

#include "engine/scene/fwd.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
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
};

/// Keeps its own object at the centre of others for a time, and then destroys it.
class CenterEventMover : public TimedMover {
    QARN_DECLARE(CenterEventMover);

public:
    void SetCenter(const List<Ref<WorldObject>>& objects, bool localSpace, Vector3 offset, float duration);
};

/// Shakes an object, harder toward the end, and puts it back.
class ShakeEventMover : public TimedMover {
    QARN_DECLARE(ShakeEventMover);

public:
    void StartShake(Ref<Transform> target, float duration, float xIntensity, float yIntensity, float zIntensity,
                    float speed);
    void Stop();
};

}  // namespace QarnFramework
