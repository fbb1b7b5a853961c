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

QARN_CLASS(RigidbodyWalkStep, ObjectWalkStep) {
    QARN_STORED(rigidbodyObject);
}

QARN_CLASS(LastingPushStep, RigidbodyWalkStep) {
    QARN_STORED(is2D, limitTime, time, wait, force, forceMode);
}

QARN_CLASS(AddForceRigidbodyStep, LastingPushStep) {
    QARN_STORED(relativeForce);
}

QARN_CLASS(AddTorqueRigidbodyStep, LastingPushStep) {
    QARN_STORED(torque2D);
}

QARN_CLASS(PositionForceRigidbodyStep, LastingPushStep) {
    QARN_STORED(useObject, forceObject, useCenter, localSpace, offset, position, localPosition);
    QARN_HOLDS(origin);
}

QARN_CLASS(ExplosionRigidbodyStep, RigidbodyWalkStep) {
    QARN_STORED(forceMode, force, radius, upwardsModifier, useObject, explosionObject, useCenter, localSpace, offset,
                position, localPosition);
    QARN_HOLDS(origin);
}

QARN_CLASS(StopRigidbodyStep, RigidbodyWalkStep) {
    QARN_STORED(is2D);
}

namespace {

float RigidbodyStepValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

/// How long a target's centre has to last: until the walk's last object has had its turn.
float RigidbodyStepCenterTime(float timeBetween, int objects) {
    return timeBetween * static_cast<float>(std::max(objects - 1, 0));
}

}  // namespace

List<Ref<WorldObject>> RigidbodyWalkStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, rigidbodyObject);
}

// Lasting pushes

void LastingPushStep::SetData(Ref<DataObject> data) {
    RigidbodyWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void LastingPushStep::Execute(Ref<BaseEvent> event) {
    limit = limitTime ? RigidbodyStepValue(time, event) : 0.0F;
    RigidbodyWalkStep::Execute(event);
}

void LastingPushStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (is2D) {
        if (auto body = object->GetComponent<Rigidbody2D>()) {
            Push2D(event, object, body);
        }
    } else if (auto body = object->GetComponent<Rigidbody>()) {
        Push3D(event, object, body);
    }
}

void LastingPushStep::FinishWalk(Ref<BaseEvent> event) {
    if (limitTime && wait && WaitsForLimit()) {
        event->StartTime(limit, next);
    } else {
        event->StepFinished(next);
    }
}

void AddForceRigidbodyStep::Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) {
    object->GetOrAddComponent<ActorEventRigidbody>()->AddForce(body, force->GetValue(event), forceMode, relativeForce,
                                                               limit);
}

void AddForceRigidbodyStep::Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) {
    const Vector3 pushed = force->GetValue(event);
    object->GetOrAddComponent<ActorEventRigidbody>()->AddForce2D(body, Vector2(pushed.x, pushed.y), limit);
}

void AddTorqueRigidbodyStep::Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) {
    object->GetOrAddComponent<ActorEventRigidbody>()->AddTorque(body, force->GetValue(event), forceMode, limit);
}

void AddTorqueRigidbodyStep::Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) {
    object->GetOrAddComponent<ActorEventRigidbody>()->AddTorque2D(body, RigidbodyStepValue(torque2D, event), limit);
}

// Where a force at a position comes from

bool PushOrigin::Prepare(Ref<BaseEvent> event, bool useObject, Ref<EventObjectSetting> targetObject, bool useCenter,
                         Ref<LocalSpace> localSpace, Vector3 offset, float duration) {
    targets.Clear();
    if (!useObject) {
        return true;
    }
    auto found = SelectedObjects(event, targetObject);
    if (found.IsEmpty()) {
        return false;
    }
    targets.Prepare(found, useCenter, localSpace, offset, duration);
    return true;
}

Vector3 PushOrigin::Position(Ref<BaseEvent> event, Ref<WorldObject> pushed, int index, bool useObject,
                             Ref<LocalSpace> localSpace, Vector3 offset, Ref<EventVector3> position,
                             Ref<LocalSpace> localPosition) const {
    if (useObject) {
        auto target = targets.For(index);
        return target ? localSpace->GetOffsetPosition(target->GetTransform(), offset) : Vector3();
    }
    const Vector3 given = position ? position->GetValue(event) : Vector3();
    return localPosition->GetPosition(pushed->GetTransform(), given);
}

void PositionForceRigidbodyStep::SetData(Ref<DataObject> data) {
    LastingPushStep::SetData(data);
    localSpace->Upgrade(data, "localSpace");
    localPosition->Upgrade(data, "localPosition");
}

void PositionForceRigidbodyStep::Execute(Ref<BaseEvent> event) {
    const int objects = SelectedObjects(event, rigidbodyObject).Count();
    if (objects > 0 && !origin.Prepare(event, useObject, forceObject, useCenter, localSpace, offset,
                                       RigidbodyStepCenterTime(timeBetween, objects))) {
        event->StepFinished(next);
        return;
    }
    LastingPushStep::Execute(event);
}

void PositionForceRigidbodyStep::Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) {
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
    if (objects > 0 && !origin.Prepare(event, useObject, explosionObject, useCenter, localSpace, offset,
                                       RigidbodyStepCenterTime(timeBetween, objects))) {
        event->StepFinished(next);
        return;
    }
    RigidbodyWalkStep::Execute(event);
}

void ExplosionRigidbodyStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto body = object->GetComponent<Rigidbody>();
    if (!body) {
        return;
    }
    const Vector3 at =
        origin.Position(event, object, Position(), useObject, localSpace, offset, position, localPosition);
    const float strength = RigidbodyStepValue(force, event);
    const float reach = RigidbodyStepValue(radius, event);
    const float upwards = RigidbodyStepValue(upwardsModifier, event);
    body->AddExplosionForce(strength, at, reach, upwards, forceMode);
}

void ExplosionRigidbodyStep::EndWalk(Ref<BaseEvent> /*event*/) {
    origin.Clear();
}

void StopRigidbodyStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    const bool hasBody = is2D ? static_cast<bool>(object->GetComponent<Rigidbody2D>())
                              : static_cast<bool>(object->GetComponent<Rigidbody>());
    if (hasBody) {
        object->GetOrAddComponent<ActorEventRigidbody>()->Stop();
    }
}

}  // namespace QarnFramework::Events::Steps
