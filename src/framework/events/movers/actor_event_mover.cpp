/*
 * Moves a transform in one of five ways: at a speed toward an object or a point, eased to a point,
 * along a direction, or by curves. Each start goes through Begin, which drops the previous move,
 * then stores its values and raises one mode flag; Move picks the step that matches the flag.
 * Speed moves end by distance, contact or a blocked actor and tell the waiting event through
 * Arrive, while the others end by the clock. Apart from the curves, a move goes through the
 * character controller if there is one and otherwise sets the position directly.
 */
#include "framework/events/movers/actor_event_mover.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(ActorEventMover, TimedMover) {
    QARN_HOLDS(actor, target, controller, callback);
}

namespace {

/// Below this, a secure time does not watch for a blocked actor.
constexpr float kMinSecureTime = 0.1F;
/// How close counts as arrived, beyond the distance that the step allows.
constexpr float kArrivalDistance = 0.2F;

}  // namespace

// Starting

void ActorEventMover::Begin(Ref<Transform> mover, bool useController) {
    // An event that still waits for the previous move is let go first, while `next` holds its
    // exit. A speed start overwrites both `callback` and `next` later, and the earlier event would
    // then never be told.
    DoCallback();
    controller = nullptr;
    faceDirection = false;
    ignoreHeightDistance = false;
    stopAtTarget = false;
    interpolate = nullptr;
    xCurve = {};
    yCurve = {};
    zCurve = {};
    actor = mover;
    target = nullptr;
    // Move takes the first flag that is on, so a flag left from an earlier move could win over the
    // new one.
    speedToObject = speedToPosition = moveToPosition = moveToDir = curveMove = false;
    if (useController && actor) {
        controller = actor->Object()->GetComponent<CharacterController>();
    }
}

void ActorEventMover::StartSpeedMove(bool gravity, bool face, bool ignoreHeight, Ref<BaseEvent> event, int exit,
                                     float moveSpeed, float reduction, float secure, bool stop) {
    applyGravity = gravity;
    faceDirection = face;
    ignoreHeightDistance = ignoreHeight;
    callback = event;
    next = exit;
    speed = moveSpeed;
    distanceReduction = reduction;
    stopAtTarget = stop;
    if (secure >= kMinSecureTime) {
        secureMove = true;
        secureTime = secure;
    }
    // The watch for a blocked actor counts from the start of the move, so an actor that never gets
    // going is noticed too.
    lastPosition = actor->Position();
    lastMoveTime = Engine::Time::Now();
}

void ActorEventMover::SpeedToObject(Ref<Transform> mover, bool useController, bool gravity, bool face,
                                    bool ignoreHeight, Ref<Transform> goal, Ref<BaseEvent> event, float moveSpeed,
                                    float reduction, float secure, int exit, bool stop) {
    Begin(mover, useController);
    target = goal;
    StartSpeedMove(gravity, face, ignoreHeight, event, exit, moveSpeed, reduction, secure, stop);
    speedToObject = true;
}

void ActorEventMover::SpeedToPosition(Ref<Transform> mover, bool useController, bool gravity, bool face,
                                      bool ignoreHeight, Ref<BaseEvent> event, int exit, float moveSpeed,
                                      float reduction, Vector3 goal, float secure, bool stop) {
    Begin(mover, useController);
    position = goal;
    StartSpeedMove(gravity, face, ignoreHeight, event, exit, moveSpeed, reduction, secure, stop);
    speedToPosition = true;
}

void ActorEventMover::MoveToPosition(Ref<Transform> mover, bool useController, bool gravity, bool face,
                                     bool ignoreHeight, Vector3 goal, EaseType easeType, float duration) {
    Begin(mover, useController);
    position = goal;
    applyGravity = gravity;
    interpolate = Interpolate::Ease(easeType);
    StartClock(duration);
    // A timed move turns the actor once, here at the start; the speed moves turn it again in each
    // step.
    if (face) {
        LookAtPoint(goal, ignoreHeight);
    }
    // Easing works with a start and a distance, not with an end point: from x = 2 to x = 10 the
    // distance is 8.
    startPos = actor->Position();
    distancePos = goal - startPos;
    moveToPosition = true;
}

void ActorEventMover::MoveToDirection(Ref<Transform> mover, bool useController, Vector3 direction, bool face,
                                      bool ignoreHeight, float moveSpeed, float duration) {
    Begin(mover, useController);
    // For this mode `position` holds the direction, not a point.
    position = direction;
    StartClock(duration);
    speed = moveSpeed;
    if (face) {
        LookAtPoint(actor->Position() + direction, ignoreHeight);
    }
    moveToDir = true;
}

void ActorEventMover::MoveByCurve(Ref<Transform> mover, const AnimationCurve& x, float xMultiply,
                                  const AnimationCurve& y, float yMultiply, const AnimationCurve& z, float zMultiply,
                                  bool localSpace, float duration, float curveDuration) {
    Begin(mover, /*useController=*/false);
    // The curves give offsets from this starting point, so it must stay unchanged during the move.
    position = actor->Position();
    xCurve = x;
    xCurveMultiply = xMultiply;
    yCurve = y;
    yCurveMultiply = yMultiply;
    zCurve = z;
    zCurveMultiply = zMultiply;
    StartClock(duration);
    curveTime = curveDuration;
    curveLocalSpace = localSpace;
    curveMove = true;
}

// For a waiting event, stopping counts as finishing: it goes on through its exit although the
// actor has not arrived.
void ActorEventMover::StopMoving() {
    DoCallback();
    speedToObject = speedToPosition = moveToPosition = moveToDir = curveMove = false;
    StopController();
}

void ActorEventMover::DoCallback() {
    // The member is cleared before the call, because the event may start another move on this
    // mover from inside StepFinished, and Begin would then finish the same step twice.
    if (auto event = callback) {
        callback = nullptr;
        event->StepFinished(next);
    }
}

// Each frame

void ActorEventMover::Move(float delta) {
    if (!actor) {
        // The moved object is gone: a step that waits for it to arrive would wait for ever.
        if (speedToObject || speedToPosition) {
            Arrive();
        }
        return;
    }
    if (speedToObject) {
        // A target that is gone can't be reached, so the move ends as if it had arrived and the
        // event goes on.
        if (!target) {
            Arrive();
            return;
        }
        // The target's position is read anew in each step, so the actor follows a target that
        // moves; SpeedToPosition keeps the point it was given.
        MoveAtSpeed(delta, AtOwnHeight(target->Position()));
    } else if (speedToPosition) {
        MoveAtSpeed(delta, AtOwnHeight(position));
    } else if (moveToPosition) {
        MoveEased(delta);
    } else if (moveToDir) {
        MoveInDirection(delta);
    } else if (curveMove) {
        MoveAlongCurves(delta);
    }
}

void ActorEventMover::MoveAtSpeed(float delta, Vector3 goal) {
    float step = speed * delta;
    // Keeps the last step from passing the goal: at speed 5 and a delta of 0.1 the step is 0.5,
    // but with 0.3 left it becomes 0.3.
    if (stopAtTarget) {
        step = std::min(step, VectorHelper::Distance(actor->Position(), goal, ignoreHeightDistance));
    }
    if (faceDirection) {
        actor->LookAt(goal);
    }
    if (controller) {
        // An actor that faces its goal has just been turned to it, so its forward axis is the way
        // to go. The length is normalised away, so a far goal is not approached faster than a near
        // one.
        const Vector3 direction = faceDirection ? actor->Forward() : goal - actor->Position();
        Vector3 motion = direction.Normalized() * step;
        if (applyGravity) {
            motion += Engine::Physics::Gravity() * delta;
        }
        controller->Move(motion);
    } else {
        actor->SetPosition(Vector3::MoveTowards(actor->Position(), goal, step));
    }
    const float now = Engine::Time::Now();
    // Any change of position restarts the watch, sideways or backwards ones too. With a secure
    // time of 0.5 and the last change at 10.0, the actor counts as stuck once the time is past
    // 10.5.
    if (secureMove && actor->Position() != lastPosition) {
        lastPosition = actor->Position();
        lastMoveTime = now;
    }
    const bool stuck = secureMove && lastMoveTime + secureTime < now;
    // The reduction widens the arrival distance: with a reduction of 1 the move ends at 1.2 units
    // from the goal or nearer.
    const float left = VectorHelper::Distance(actor->Position(), goal, ignoreHeightDistance) - distanceReduction;
    if (stuck || left <= kArrivalDistance) {
        Arrive();
    }
}

void ActorEventMover::MoveEased(float delta) {
    // The clock advances before the point is worked out and the flag falls after it is applied, so
    // the frame that ends the move still places the actor.
    const bool done = AdvanceClock(delta);
    const Vector3 point = Interpolate::Ease(interpolate, startPos, distancePos, time, time2);
    if (controller) {
        Vector3 motion = point - actor->Position();
        if (applyGravity) {
            motion += Engine::Physics::Gravity();
        }
        controller->Move(motion);
    } else {
        actor->SetPosition(point);
    }
    if (done) {
        moveToPosition = false;
        StopController();
    }
}

void ActorEventMover::MoveInDirection(float delta) {
    const bool done = AdvanceClock(delta);
    // The direction is not normalised, so its length counts as well: (0, 0, 2) at speed 3 covers 6
    // units a second.
    const Vector3 motion = position * speed * delta;
    if (controller) {
        controller->Move(motion);
    } else {
        actor->SetPosition(actor->Position() + motion);
    }
    if (done) {
        moveToDir = false;
        StopController();
    }
}

void ActorEventMover::MoveAlongCurves(float delta) {
    const bool done = AdvanceClock(delta);
    // Maps the move's duration onto the curves' own time: with a curve time of 2 and a duration of
    // 4, one second in reads the curves at 0.5. A duration of 0 reads their end and avoids the
    // division.
    const float at = time2 > 0 ? curveTime * time / time2 : curveTime;
    const Vector3 offset(xCurve.Evaluate(at) * xCurveMultiply, yCurve.Evaluate(at) * yCurveMultiply,
                         zCurve.Evaluate(at) * zCurveMultiply);
    if (curveLocalSpace) {
        // The local offset is transformed from where the actor stands, so the actor is put back at
        // its start first. Otherwise each frame's offset would add to that of the frame before.
        actor->SetPosition(position);
        actor->SetPosition(TransformHelper::TransformPointUnscaled(actor, offset));
    } else {
        actor->SetPosition(position + offset);
    }
    if (done) {
        curveMove = false;
    }
}

void ActorEventMover::Arrive() {
    // The flags fall and the controller stops before the event is told, since the event may start
    // a new move at once and that move must not be cleared afterwards.
    speedToObject = false;
    speedToPosition = false;
    StopController();
    DoCallback();
}

void ActorEventMover::StopController() {
    if (controller) {
        controller->Move({});
    }
}

Vector3 ActorEventMover::AtOwnHeight(Vector3 point) {
    if (!ignoreHeightDistance) {
        return point;
    }
    // On the XY plane z is the height, otherwise y. An actor at y = 2 with the goal (5, 0, 3)
    // heads for (5, 2, 3).
    const Vector3 own = actor->Position();
    if (Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XY) {
        point.z = own.z;
    } else {
        point.y = own.y;
    }
    return point;
}

void ActorEventMover::LookAtPoint(Vector3 point, bool ownHeight) {
    // AtOwnHeight reads the member and not a parameter, so the member is swapped for this one call
    // and then put back.
    const bool kept = ignoreHeightDistance;
    ignoreHeightDistance = ownHeight;
    actor->LookAt(AtOwnHeight(point));
    ignoreHeightDistance = kept;
}

void ActorEventMover::OnDestroyed() {
    speedToObject = speedToPosition = false;
    auto event = callback;
    callback = nullptr;
    // Not inside the destruction, which may be a scene's: the event goes on in its own tick.
    if (event && event->Executing()) {
        event->StartTime(0, next);
    }
}

// Contacts

void ActorEventMover::Touched(Ref<WorldObject> other) {
    // A contact ends a move toward an object only while an event waits for it, and only if the
    // touched object is the target's own, not another one in its hierarchy.
    if (speedToObject && callback && target && other == target->Object()) {
        Arrive();
    }
}

void ActorEventMover::OnCollisionEnter(const Collision& collision) {
    Touched(collision.worldObject);
}

void ActorEventMover::OnCollisionEnter2D(const Collision2D& collision) {
    Touched(collision.worldObject);
}

void ActorEventMover::OnTriggerEnter(Ref<Collider> other) {
    Touched(other->Object());
}

void ActorEventMover::OnTriggerEnter2D(Ref<Collider2D> other) {
    Touched(other->Object());
}

}  // namespace QarnFramework
