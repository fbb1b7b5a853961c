#pragma once

#include "engine/physics/force_mode.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/events/movers/timed_mover.h"

namespace QarnFramework {

/// Turns an actor.
class ActorEventRotator : public TimedMover {
    QARN_DECLARE(ActorEventRotator);

public:
    void RotateToPosition(Ref<Transform> actor, Vector3 position, EaseType easeType, float duration);
    /// At a constant number of degrees a second.
    void Rotation(Ref<Transform> actor, float duration, Vector3 direction);
    void Rotation(Ref<Transform> actor, float duration, Vector3 rotationDistance, EaseType easeType);
    void RotateByCurve(Ref<Transform> actor, const AnimationCurve& xCurve, const AnimationCurve& yCurve,
                       const AnimationCurve& zCurve, float duration);
    void StopMoving();
};

/// Scales an actor.
class ActorEventScaler : public TimedMover {
    QARN_DECLARE(ActorEventScaler);

public:
    void Scale(Ref<Transform> actor, float duration, Vector3 targetScale, EaseType easeType);
    void StopMoving();
};

/// Pushes or twists an actor's body in each physics step: for a time, or until stopped when that is 0.
class ActorEventRigidbody : public Component {
    QARN_DECLARE(ActorEventRigidbody);

public:
    void AddForce(Ref<Rigidbody> body, Vector3 force, ForceMode mode, bool relative, float duration);
    void AddForceAtPosition(Ref<Rigidbody> body, Vector3 force, Vector3 position, ForceMode mode, float duration);
    void AddTorque(Ref<Rigidbody> body, Vector3 torque, ForceMode mode, float duration);
    void AddForce2D(Ref<Rigidbody2D> body, Vector2 force, float duration);
    void AddForceAtPosition2D(Ref<Rigidbody2D> body, Vector3 force, Vector3 position, float duration);
    void AddTorque2D(Ref<Rigidbody2D> body, float torque, float duration);
    void Stop();
};

}  // namespace QarnFramework
