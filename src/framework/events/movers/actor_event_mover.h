#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/scene/transform.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/events/fwd.h"
#include "framework/events/movers/timed_mover.h"

namespace QarnFramework {

/// Moves an actor. Only the two speed moves finish the step that waits for them.
class ActorEventMover : public TimedMover {
    QARN_DECLARE(ActorEventMover);

public:
    void SpeedToObject(Ref<Transform> actor, bool useController, bool applyGravity, bool faceDirection,
                       bool ignoreHeightDistance, Ref<Transform> target, Ref<BaseEvent> callback, float speed,
                       float distanceReduction, float secureTime, int next, bool stopAtTarget);
    void SpeedToPosition(Ref<Transform> actor, bool useController, bool applyGravity, bool faceDirection,
                         bool ignoreHeightDistance, Ref<BaseEvent> callback, int next, float speed,
                         float distanceReduction, Vector3 position, float secureTime, bool stopAtTarget);
    void MoveToPosition(Ref<Transform> actor, bool useController, bool applyGravity, bool faceDirection,
                        bool ignoreHeightDistance, Vector3 position, EaseType easeType, float duration);
    void MoveToDirection(Ref<Transform> actor, bool useController, Vector3 direction, bool faceDirection,
                         bool ignoreHeightDistance, float speed, float duration);
    /// An axis whose curve has no keys stays where it is.
    void MoveByCurve(Ref<Transform> actor, const AnimationCurve& xCurve, float xMultiply, const AnimationCurve& yCurve,
                     float yMultiply, const AnimationCurve& zCurve, float zMultiply, bool localSpace, float duration,
                     float curveTime);
    void StopMoving();
    /// Lets the waiting event, if there is one, go on.
    virtual void DoCallback();

    // Touching the target ends a move toward it at once.
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    /// A move that can no longer arrive lets its event go on at the next tick.
    void OnDestroyed() override;

protected:
    void Move(float delta) override;

private:
    /// What every start does first.
    void Begin(Ref<Transform> mover, bool useController);
    void StartSpeedMove(bool applyGravity, bool faceDirection, bool ignoreHeightDistance, Ref<BaseEvent> event,
                        int exit, float moveSpeed, float reduction, float secure, bool stop);
    void MoveAtSpeed(float delta, Vector3 goal);
    void MoveEased(float delta);
    void MoveInDirection(float delta);
    void MoveAlongCurves(float delta);
    /// Stops a speed move and lets the waiting event go on.
    void Arrive();
    void Touched(Ref<WorldObject> other);
    /// The point with the actor's own height, where height does not count.
    Vector3 AtOwnHeight(Vector3 point);
    void LookAtPoint(Vector3 point, bool ownHeight);
    void StopController();

    Ref<Transform> actor;
    Ref<Transform> target;
    Vector3 position;
    Ref<CharacterController> controller;
    bool applyGravity = false;
    float speed = 0;
    Interpolate::Function interpolate = nullptr;
    Vector3 startPos;
    Vector3 distancePos;
    float distanceReduction = 0;
    bool faceDirection = false;
    bool ignoreHeightDistance = false;
    AnimationCurve xCurve;
    float xCurveMultiply = 1;
    AnimationCurve yCurve;
    float yCurveMultiply = 1;
    AnimationCurve zCurve;
    float zCurveMultiply = 1;
    bool curveLocalSpace = false;
    float curveTime = 0;
    bool speedToObject = false;
    bool speedToPosition = false;
    bool moveToPosition = false;
    bool moveToDir = false;
    bool curveMove = false;
    Ref<BaseEvent> callback;
    int next = -1;
    bool secureMove = false;
    Vector3 lastPosition;
    float lastMoveTime = 0;
    float secureTime = 0.5F;
    bool stopAtTarget = false;
};

}  // namespace QarnFramework
