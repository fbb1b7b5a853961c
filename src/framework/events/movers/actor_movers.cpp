/*
 * Turns, scales and pushes actors over time. The rotator and the scaler share a pattern: a start
 * method records the actor's present state and the distance to cover, and Move works out each
 * frame's value from that start and the clock, then drops the flag when the clock is done. The
 * rigidbody component keeps a clock of its own and acts in the physics step instead. In all three
 * a new start replaces the move or push that was running.
 */
#include "framework/events/movers/actor_movers.h"

#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(ActorEventRotator, TimedMover) {
    QARN_HOLDS(actor);
}

QARN_CLASS(ActorEventScaler, TimedMover) {
    QARN_HOLDS(actor);
}

QARN_CLASS(ActorEventRigidbody, Component) {
    QARN_HOLDS(actor, actor2D);
}

// Turning

void ActorEventRotator::Begin(Ref<Transform> turned, float duration) {
    rotateToPosition = rotateDirection = rotateCurve = false;
    // Move tells the eased turns from the constant one by this pointer, so one left from an
    // earlier turn would make a constant turn run as an eased one.
    interpolate = nullptr;
    xCurve = {};
    yCurve = {};
    zCurve = {};
    actor = turned;
    StartClock(duration);
    startRotation = actor->EulerAngles();
    lastRotation = startRotation;
}

void ActorEventRotator::RotateToPosition(Ref<Transform> turned, Vector3 point, EaseType easeType, float duration) {
    Begin(turned, duration);
    interpolate = Interpolate::Ease(easeType);
    // The shorter way round on each axis.
    rotationDistance = VectorHelper::LookAt(actor->Position(), point).EulerAngles() - startRotation;
    // Brings each axis into -180 to 180 by whole turns: from 10 degrees to 350 the difference is
    // 340, which becomes -20.
    VectorHelper::SecureVector(rotationDistance, -180, 180, 360);
    rotateToPosition = true;
}

void ActorEventRotator::Rotation(Ref<Transform> turned, float duration, Vector3 degreesPerSecond) {
    Begin(turned, duration);
    direction = degreesPerSecond;
    rotateDirection = true;
}

void ActorEventRotator::Rotation(Ref<Transform> turned, float duration, Vector3 distance, EaseType easeType) {
    Begin(turned, duration);
    interpolate = Interpolate::Ease(easeType);
    rotationDistance = distance;
    // Shares its flag with the constant turn above; the pointer set here is what makes Move ease
    // it. The distance is taken as given, so 720 degrees make two full turns.
    rotateDirection = true;
}

void ActorEventRotator::RotateByCurve(Ref<Transform> turned, const AnimationCurve& x, const AnimationCurve& y,
                                      const AnimationCurve& z, float duration) {
    Begin(turned, duration);
    xCurve = x;
    yCurve = y;
    zCurve = z;
    rotateCurve = true;
}

void ActorEventRotator::StopMoving() {
    rotateToPosition = rotateDirection = rotateCurve = false;
}

void ActorEventRotator::Move(float delta) {
    if (!actor || !(rotateToPosition || rotateDirection || rotateCurve)) {
        return;
    }
    const bool done = AdvanceClock(delta);
    if (rotateCurve) {
        // The curves are read at the seconds since the start, not scaled to the duration, and
        // their values are degrees added to the starting angles.
        TurnTo(startRotation + Vector3(xCurve.Evaluate(time), yCurve.Evaluate(time), zCurve.Evaluate(time)));
    } else if (interpolate) {
        TurnTo(Interpolate::Ease(interpolate, startRotation, rotationDistance, time, time2));
    } else {
        actor->Rotate(direction * delta);
    }
    if (done) {
        StopMoving();
    }
}

void ActorEventRotator::TurnTo(Vector3 angles) {
    // Applies just the difference from the last angles: after 10 degrees, a call with 25 turns by
    // 15. A turn that something else gives the actor in between is therefore kept and not
    // overwritten.
    actor->Rotate(angles - lastRotation);
    lastRotation = angles;
}

// Scaling

void ActorEventScaler::Scale(Ref<Transform> scaled, float duration, Vector3 targetScale, EaseType easeType) {
    scale = false;
    actor = scaled;
    interpolate = Interpolate::Ease(easeType);
    StartClock(duration);
    // The start is the scale the actor has now, so a new start in the middle of a scaling goes on
    // from there without a jump. From 1 to 3 the distance is 2.
    startScale = actor->LocalScale();
    scaleDistance = targetScale - startScale;
    scale = true;
}

void ActorEventScaler::StopMoving() {
    scale = false;
}

void ActorEventScaler::Move(float delta) {
    if (!scale || !actor) {
        return;
    }
    const bool done = AdvanceClock(delta);
    actor->SetLocalScale(Interpolate::Ease(interpolate, startScale, scaleDistance, time, time2));
    if (done) {
        scale = false;
    }
}

// Forces

void ActorEventRigidbody::Begin(Ref<Rigidbody> body, float duration) {
    Begin(duration);
    actor = body;
    // This flag decides which body is used, so a 2D body left from an earlier push is not touched.
    is2D = false;
}

void ActorEventRigidbody::Begin(Ref<Rigidbody2D> body, float duration) {
    Begin(duration);
    actor = nullptr;
    actor2D = body;
    is2D = true;
}

// Both other overloads run this first. It clears the four mode flags, and the start method then
// raises its own, so one mode is on at a time. A duration of 0 or less sets no limit, and the push
// then lasts until Stop.
void ActorEventRigidbody::Begin(float duration) {
    time = 0;
    limitTime = false;
    addForce = addRelativeForce = addForceAtPosition = addTorque = false;
    if (duration > 0) {
        limitTime = true;
        time2 = duration;
    }
}

void ActorEventRigidbody::AddForce(Ref<Rigidbody> body, Vector3 pushed, ForceMode mode, bool relative, float duration) {
    Begin(body, duration);
    force = pushed;
    forceMode = mode;
    (relative ? addRelativeForce : addForce) = true;
}

void ActorEventRigidbody::AddForceAtPosition(Ref<Rigidbody> body, Vector3 pushed, Vector3 at, ForceMode mode,
                                             float duration) {
    Begin(body, duration);
    force = pushed;
    forcePosition = at;
    forceMode = mode;
    addForceAtPosition = true;
}

void ActorEventRigidbody::AddTorque(Ref<Rigidbody> body, Vector3 torque, ForceMode mode, float duration) {
    Begin(body, duration);
    force = torque;
    forceMode = mode;
    addTorque = true;
}

void ActorEventRigidbody::AddForce2D(Ref<Rigidbody2D> body, Vector2 pushed, float duration) {
    Begin(body, duration);
    force2D = pushed;
    addForce = true;
}

void ActorEventRigidbody::AddForceAtPosition2D(Ref<Rigidbody2D> body, Vector3 pushed, Vector3 at, float duration) {
    Begin(body, duration);
    // A 2D body has no depth, so the z of the force and of the point is dropped.
    force2D = Vector2(pushed.x, pushed.y);
    forcePosition2D = Vector2(at.x, at.y);
    addForceAtPosition = true;
}

void ActorEventRigidbody::AddTorque2D(Ref<Rigidbody2D> body, float torque, float duration) {
    Begin(body, duration);
    torque2D = torque;
    addTorque = true;
}

void ActorEventRigidbody::Stop() {
    addForce = addRelativeForce = addForceAtPosition = addTorque = false;
}

void ActorEventRigidbody::OnPhysicsStep() {
    auto game = Qarn::Game();
    // While the game is paused neither the push nor its clock goes on, so a pause does not use up
    // the duration.
    if (game->Paused() || !(addForce || addRelativeForce || addForceAtPosition || addTorque)) {
        return;
    }
    if (is2D ? !actor2D : !actor) {
        return;
    }
    // The push comes before the clock, so even a duration shorter than one step pushes once. With
    // steps of 0.02, a duration of 0.05 gives three pushes, the last as the clock reaches 0.06.
    Push();
    if (limitTime) {
        time += game->DeltaTime();
        if (time2 <= time) {
            Stop();
        }
    }
}

/// The first mode that is on applies once.
void ActorEventRigidbody::Push() {
    if (addForce) {
        is2D ? actor2D->AddForce(force2D) : actor->AddForce(force, forceMode);
    } else if (addRelativeForce) {
        // AddForce2D takes no `relative` choice and the 2D starts never raise this flag, so there
        // is nothing to do for a 2D body.
        if (!is2D) {
            actor->AddRelativeForce(force, forceMode);
        }
    } else if (addForceAtPosition) {
        is2D ? actor2D->AddForceAtPosition(force2D, forcePosition2D)
             : actor->AddForceAtPosition(force, forcePosition, forceMode);
    } else if (addTorque) {
        is2D ? actor2D->AddTorque(torque2D) : actor->AddTorque(force, forceMode);
    }
}

}  // namespace QarnFramework
