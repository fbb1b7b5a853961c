/*
 * Declares three components that change an actor over time: one turns it, one scales it, one
 * applies forces to its physics body. The first two build on TimedMover and do their work in Move,
 * the third works in the physics step with its own time fields. A start method takes the actor
 * along with the values, so one component can serve one actor after another.
 */
#pragma once

#include "engine/physics/force_mode.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/events/movers/timed_mover.h"

namespace QarnFramework {

/// Turns an actor.
class ActorEventRotator : public TimedMover {
    QARN_DECLARE(ActorEventRotator);

public:
    void RotateToPosition(Ref<Transform> actor, Vector3 position, EaseType easeType, float duration);
    /// At a constant number of degrees a second.
    void Rotation(Ref<Transform> actor, float duration, Vector3 direction);
    // Turns by a total distance in degrees, eased over the duration, where the overload above
    // takes a speed.
    void Rotation(Ref<Transform> actor, float duration, Vector3 rotationDistance, EaseType easeType);
    void RotateByCurve(Ref<Transform> actor, const AnimationCurve& xCurve, const AnimationCurve& yCurve,
                       const AnimationCurve& zCurve, float duration);
    // Leaves the actor at the angles it has reached.
    void StopMoving();

protected:
    void Move(float delta) override;

private:
    void Begin(Ref<Transform> turned, float duration);
    /// Turns about the actor's own axes to the angles, from those of the last frame.
    void TurnTo(Vector3 angles);

    Ref<Transform> actor;
    // Null for a constant or a curve turn.
    Interpolate::Function interpolate = nullptr;
    Vector3 startRotation;
    Vector3 rotationDistance;
    // The angles last turned to. They are kept here and not read back from the transform, where
    // one rotation can be written as several sets of Euler angles and a difference between two
    // sets could jump.
    Vector3 lastRotation;
    bool rotateToPosition = false;
    bool rotateDirection = false;
    bool rotateCurve = false;
    // Degrees a second on each axis, for the constant turn alone.
    Vector3 direction;
    AnimationCurve xCurve;
    AnimationCurve yCurve;
    AnimationCurve zCurve;
};

/// Scales an actor.
class ActorEventScaler : public TimedMover {
    QARN_DECLARE(ActorEventScaler);

public:
    void Scale(Ref<Transform> actor, float duration, Vector3 targetScale, EaseType easeType);
    void StopMoving();

protected:
    void Move(float delta) override;

private:
    Ref<Transform> actor;
    Interpolate::Function interpolate = nullptr;
    Vector3 startScale;
    // Target scale less start scale, as the easing expects a distance.
    Vector3 scaleDistance;
    bool scale = false;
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

    void OnPhysicsStep() override;

private:
    void Begin(float duration);
    /// Starts a push of a 3D or a 2D body.
    void Begin(Ref<Rigidbody> body, float duration);
    void Begin(Ref<Rigidbody2D> body, float duration);
    // Applies the current mode to the current body for one step; OnPhysicsStep has already checked
    // that the body is there.
    void Push();

    Ref<Rigidbody> actor;
    Ref<Rigidbody2D> actor2D;
    float time = 0;
    // The duration, which counts only while `limitTime` is set; it may hold an old value
    // otherwise.
    float time2 = 0;
    // Also holds the torque of a 3D twist; a 2D twist is a single number and has `torque2D`.
    Vector3 force;
    Vector3 forcePosition;
    Vector2 force2D;
    Vector2 forcePosition2D;
    float torque2D = 0;
    // Used for 3D bodies; the 2D calls pass no mode.
    ForceMode forceMode = ForceMode::Force;
    bool is2D = false;
    bool limitTime = false;
    bool addForce = false;
    bool addRelativeForce = false;
    bool addForceAtPosition = false;
    bool addTorque = false;
};

}  // namespace QarnFramework
