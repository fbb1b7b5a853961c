/*
 * Pushes, turns, blows away or stops the physics bodies of selected objects, one after another.
 * Execute first works out what the whole walk shares, the time limit and the origin of the force,
 * and keeps it on the step; the walk then calls Handle for each object, which looks up its body.
 * Lasting pushes go to an ActorEventRigidbody component on the object, which a stop step later
 * reaches, while explosions act on the body directly. The shared values must therefore be set
 * before the base Execute starts the walk.
 */
#include "framework/events/steps/objects/rigidbody_steps.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/movers/actor_movers.h"

namespace QarnFramework::Events::Steps {

// Holds the one selection that all steps here walk over. The derived classes list only the fields
// they add.
QARN_CLASS(RigidbodyWalkStep, ObjectWalkStep) {
    QARN_STORED(rigidbodyObject);
    QARN_MEANS(rigidbodyObject, "The objects whose physics bodies the step pushes or stops, one after another.");
}

// Settles the body lookup, time limit and waiting for the lasting pushes, so that a derived step
// supplies only Push3D and Push2D.
QARN_CLASS(LastingPushStep, RigidbodyWalkStep) {
    QARN_STORED(is2D, limitTime, time, wait, force, forceMode);
    QARN_MEANS(is2D, "Works on the objects' 2D physics bodies; off, on their 3D bodies.");
    QARN_MEANS(limitTime, "The push lasts `time` seconds; off, it goes on until a step stops the body.");
    QARN_MEANS(time, "With `limitTime`, the seconds the push lasts.");
    QARN_MEANS(wait, "With `limitTime`, the event waits until the push has ended before `next`.");
    QARN_MEANS(force, "The force pushed with, in each physics step while the push lasts.");
    QARN_MEANS(forceMode,
               "Whether `force` is a force, an impulse, a change of speed or an acceleration, on 3D bodies.");
}

QARN_CLASS(AddForceRigidbodyStep, LastingPushStep) {
    // Read by Push3D alone; the 2D push does not pass it on.
    QARN_STORED(relativeForce);
    QARN_MEANS(relativeForce, "On 3D bodies, `force` is taken in the body's own space; off, the world's.");
}

QARN_CLASS(AddTorqueRigidbodyStep, LastingPushStep) {
    QARN_STORED(torque2D);
    QARN_MEANS(torque2D, "The turning force on 2D bodies, in place of `force`.");
}

QARN_CLASS(PositionForceRigidbodyStep, LastingPushStep) {
    QARN_STORED(useObject, forceObject, useCenter, localSpace, offset, position, localPosition);
    // Working state and not a setting: Execute fills it for one walk and EndWalk clears it, so it
    // is kept apart from the stored fields.
    QARN_HOLDS(origin);
    QARN_MEANS(useObject,
               "The force acts at the objects of `forceObject`; off, at `position`. None found does nothing.");
    QARN_MEANS(forceObject,
               "With `useObject`, the objects the force acts at, one for each pushed object, else the first.");
    QARN_MEANS(useCenter, "With `useObject` and several objects, the force acts at the point in their middle.");
    QARN_MEANS(localSpace, "With `useObject`, whether `offset` is taken in that object's own space or the world's.");
    QARN_MEANS(offset, "With `useObject`, added to that object's position.");
    QARN_MEANS(position, "Without `useObject`, the point the force acts at.");
    QARN_MEANS(localPosition,
               "Without `useObject`, whether `position` is taken in the pushed object's own space or the world's.");
}

// Derives from the plain walk and not from LastingPushStep, because an explosion is a single push
// with no limit to wait for. It has no is2D, as it looks for 3D bodies only.
QARN_CLASS(ExplosionRigidbodyStep, RigidbodyWalkStep) {
    QARN_STORED(forceMode, force, radius, upwardsModifier, useObject, explosionObject, useCenter, localSpace, offset,
                position, localPosition);
    QARN_HOLDS(origin);
    QARN_MEANS(forceMode, "Whether `force` is a force, an impulse, a change of speed or an acceleration.");
    QARN_MEANS(force,
               "The explosion's strength at its centre, falling off to nothing at `radius`; a `radius` of 0 gives it "
               "everywhere.");
    QARN_MEANS(radius, "How far from its centre the explosion reaches.");
    QARN_MEANS(upwardsModifier,
               "Adds this much of straight up to each push's direction, so bodies are thrown upwards.");
    QARN_MEANS(
        useObject,
        "The explosion's centre is at the objects of `explosionObject`; off, at `position`. None found does nothing.");
    QARN_MEANS(explosionObject,
               "With `useObject`, the objects the explosion is centred on, one for each body, else the first.");
    QARN_MEANS(useCenter, "With `useObject` and several objects, the explosion is centred in their middle.");
    QARN_MEANS(localSpace, "With `useObject`, whether `offset` is taken in that object's own space or the world's.");
    QARN_MEANS(offset, "With `useObject`, added to that object's position.");
    QARN_MEANS(position, "Without `useObject`, the explosion's centre.");
    QARN_MEANS(localPosition,
               "Without `useObject`, whether `position` is taken in the pushed object's own space or the world's.");
}

QARN_CLASS(StopRigidbodyStep, RigidbodyWalkStep) {
    QARN_STORED(is2D);
    QARN_MEANS(is2D, "Stops the pushes on the objects' 2D physics bodies; off, on their 3D bodies.");
}

namespace {

// A setting that was never given counts as 0, so callers need no null check of their own.
float RigidbodyStepValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

/// How long a target's centre has to last: until the walk's last object has had its turn.
float RigidbodyStepCenterTime(float timeBetween, int objects) {
    // There is one pause fewer than there are objects: four objects 0.5 seconds apart need 1.5
    // seconds, and a single object needs 0. The max keeps an empty selection at 0 instead of a
    // negative time.
    return timeBetween * static_cast<float>(std::max(objects - 1, 0));
}

}  // namespace

List<Ref<WorldObject>> RigidbodyWalkStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, rigidbodyObject);
}

// Lasting pushes

void LastingPushStep::SetData(Ref<DataObject> data) {
    // The base takes in the data first, so the upgrade of "time" comes after the normal loading
    // and not before it.
    RigidbodyWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void LastingPushStep::Execute(Ref<BaseEvent> event) {
    // Worked out once, before the walk, so that each object and the wait at the end use the same
    // number even if the value would change between reads. Without limitTime it is 0, and a time
    // that comes to 0 gives the same limit.
    limit = limitTime ? RigidbodyStepValue(time, event) : 0.0F;
    RigidbodyWalkStep::Execute(event);
}

void LastingPushStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    // Only the chosen kind of body is looked for. With is2D on, an object that has just a 3D body
    // is passed over without a push, and the walk goes on.
    if (is2D) {
        if (auto body = object->GetComponent<Rigidbody2D>()) {
            Push2D(event, object, body);
        }
    } else if (auto body = object->GetComponent<Rigidbody>()) {
        Push3D(event, object, body);
    }
}

void LastingPushStep::FinishWalk(Ref<BaseEvent> event) {
    // The wait begins when the walk finishes, not at the first push. With three objects 0.5
    // seconds apart and a limit of 2, the last push starts at 1 second and the event moves on at
    // about 3, when that push has run out. WaitsForLimit lets a step decline the wait; without a
    // limit there is no end to wait for.
    if (limitTime && wait && WaitsForLimit()) {
        event->StartTime(limit, next);
    } else {
        event->StepFinished(next);
    }
}

void AddForceRigidbodyStep::Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) {
    // The component is added at the first push and reused afterwards, so later pushes and stops
    // meet on the same one. The force is read again for each object, unlike the limit.
    object->GetOrAddComponent<ActorEventRigidbody>()->AddForce(body, force->GetValue(event), forceMode, relativeForce,
                                                               limit);
}

void AddForceRigidbodyStep::Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) {
    // 2D bodies have no depth, so z is dropped: a force of (3, 4, 5) pushes with (3, 4). forceMode
    // is not passed on either.
    const Vector3 pushed = force->GetValue(event);
    object->GetOrAddComponent<ActorEventRigidbody>()->AddForce2D(body, Vector2(pushed.x, pushed.y), limit);
}

void AddTorqueRigidbodyStep::Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) {
    object->GetOrAddComponent<ActorEventRigidbody>()->AddTorque(body, force->GetValue(event), forceMode, limit);
}

void AddTorqueRigidbodyStep::Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) {
    // Turning in 2D needs a single number and not an axis, hence torque2D in place of force. Left
    // unset, it gives a torque of 0.
    object->GetOrAddComponent<ActorEventRigidbody>()->AddTorque2D(body, RigidbodyStepValue(torque2D, event), limit);
}

// Where a force at a position comes from

bool PushOrigin::Prepare(Ref<BaseEvent> event, bool useObject, Ref<EventObjectSetting> targetObject, bool useCenter,
                         Ref<LocalSpace> localSpace, Vector3 offset, float duration) {
    // Clearing comes first, so targets from an earlier run cannot linger, whichever way this
    // method returns.
    targets.Clear();
    if (!useObject) {
        return true;
    }
    auto found = SelectedObjects(event, targetObject);
    // The only case that returns false. Callers take it as a sign to skip the walk, since there is
    // nowhere for the force to act.
    if (found.IsEmpty()) {
        return false;
    }
    // duration has to cover the whole walk, because objects handled later still ask for the
    // target's position.
    targets.Prepare(found, useCenter, localSpace, offset, duration);
    return true;
}

Vector3 PushOrigin::Position(Ref<BaseEvent> event, Ref<WorldObject> pushed, int index, bool useObject,
                             Ref<LocalSpace> localSpace, Vector3 offset, Ref<EventVector3> position,
                             Ref<LocalSpace> localPosition) const {
    if (useObject) {
        // index is the pushed object's place in the walk, so the third object asks for target 2.
        // If no target comes back, the zero vector is used.
        auto target = targets.For(index);
        return target ? localSpace->GetOffsetPosition(target->GetTransform(), offset) : Vector3();
    }
    // A missing position counts as (0, 0, 0), which in the pushed object's own space is the
    // object's own origin.
    const Vector3 given = position ? position->GetValue(event) : Vector3();
    return localPosition->GetPosition(pushed->GetTransform(), given);
}

void PositionForceRigidbodyStep::SetData(Ref<DataObject> data) {
    // The base loads first; both space settings are then upgraded from the same data, each under
    // its own key.
    LastingPushStep::SetData(data);
    localSpace->Upgrade(data, "localSpace");
    localPosition->Upgrade(data, "localPosition");
}

void PositionForceRigidbodyStep::Execute(Ref<BaseEvent> event) {
    // The number of objects is needed before the walk, to tell how long the origin must last.
    const int objects = SelectedObjects(event, rigidbodyObject).Count();
    // With nothing to push, Prepare is skipped and the base deals with the empty walk. If targets
    // are wanted but none is found, the step finishes here, and nothing is left to clean up
    // because Prepare has already cleared the origin.
    if (objects > 0 && !origin.Prepare(event, useObject, forceObject, useCenter, localSpace, offset,
                                       RigidbodyStepCenterTime(timeBetween, objects))) {
        event->StepFinished(next);
        return;
    }
    LastingPushStep::Execute(event);
}

void PositionForceRigidbodyStep::Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) {
    // Position() is the walk's current index, while position is the setting for a fixed point. The
    // point is worked out at each object's turn, so a target that moves during a walk with pauses
    // is followed.
    const Vector3 at =
        origin.Position(event, object, Position(), useObject, localSpace, offset, position, localPosition);
    object->GetOrAddComponent<ActorEventRigidbody>()->AddForceAtPosition(body, force->GetValue(event), at, forceMode,
                                                                         limit);
}

void PositionForceRigidbodyStep::Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) {
    const Vector3 at =
        origin.Position(event, object, Position(), useObject, localSpace, offset, position, localPosition);
    object->GetOrAddComponent<ActorEventRigidbody>()->AddForceAtPosition2D(body, force->GetValue(event), at, limit);
}

void PositionForceRigidbodyStep::EndWalk(Ref<BaseEvent> /*event*/) {
    // The targets serve one walk only; the next Execute prepares them afresh.
    origin.Clear();
}

// Explosions and stops

void ExplosionRigidbodyStep::SetData(Ref<DataObject> data) {
    RigidbodyWalkStep::SetData(data);
    localSpace->Upgrade(data, "localSpace");
    localPosition->Upgrade(data, "localPosition");
}

void ExplosionRigidbodyStep::Execute(Ref<BaseEvent> event) {
    const int objects = SelectedObjects(event, rigidbodyObject).Count();
    // Follows the same order as PositionForceRigidbodyStep: the centre must be ready before the
    // walk starts, and a wanted but missing target ends the step with no explosion.
    if (objects > 0 && !origin.Prepare(event, useObject, explosionObject, useCenter, localSpace, offset,
                                       RigidbodyStepCenterTime(timeBetween, objects))) {
        event->StepFinished(next);
        return;
    }
    RigidbodyWalkStep::Execute(event);
}

void ExplosionRigidbodyStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto body = object->GetComponent<Rigidbody>();
    // Leaves before any value is read, so objects without a 3D body cost no evaluation.
    if (!body) {
        return;
    }
    const Vector3 at =
        origin.Position(event, object, Position(), useObject, localSpace, offset, position, localPosition);
    // Read anew for each body, so changing values can differ between bodies. An unset force gives
    // 0 strength, while an unset radius gives 0 reach, which means full strength at any distance.
    const float strength = RigidbodyStepValue(force, event);
    const float reach = RigidbodyStepValue(radius, event);
    const float upwards = RigidbodyStepValue(upwardsModifier, event);
    body->AddExplosionForce(strength, at, reach, upwards, forceMode);
}

void ExplosionRigidbodyStep::EndWalk(Ref<BaseEvent> /*event*/) {
    origin.Clear();
}

void StopRigidbodyStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    // is2D only decides which kind of body the object must have; Stop() itself is not told the
    // kind.
    const bool hasBody = is2D ? static_cast<bool>(object->GetComponent<Rigidbody2D>())
                              : static_cast<bool>(object->GetComponent<Rigidbody>());
    if (hasBody) {
        // An object that has a body but was never pushed gets the component here too, so Stop()
        // can be called without a null check.
        object->GetOrAddComponent<ActorEventRigidbody>()->Stop();
    }
}

}  // namespace QarnFramework::Events::Steps
