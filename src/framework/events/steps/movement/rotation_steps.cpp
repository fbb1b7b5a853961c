#include "framework/events/steps/movement/rotation_steps.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/movers/actor_movers.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeRotationStep, MoveWalkStep) {
    QARN_STORED(rotateObject, setRotation, rotation, fade, time, wait, interpolate, interpolation);
    QARN_MEANS(rotateObject, "The objects turned.");
    QARN_MEANS(setRotation, "Turns the objects to `rotation`, the shortest way; off, turns them by it.");
    QARN_MEANS(rotation,
               "The angles in degrees about x, y and z: the rotation reached with `setRotation`, else the turn made.");
    QARN_MEANS(fade, "The turn takes `time`; off, it is made at once.");
    QARN_MEANS(time, "With `fade`, the seconds the turn takes.");
    QARN_MEANS(wait, "With `fade`, the event waits until the turn is done.");
    QARN_MEANS(interpolate, "With `fade`, the turn eases as `interpolation` says; off, it goes at an even pace.");
    QARN_MEANS(interpolation, "With `interpolate`, how the turn eases in and out.");
}

QARN_CLASS(CurveRotationStep, MoveWalkStep) {
    QARN_STORED(moveObject, wait, xRotate, xCurve, yRotate, yCurve, zRotate, zCurve);
    QARN_MEANS(moveObject, "The objects turned along the curves.");
    QARN_MEANS(wait, "The event waits until the longest curve is done.");
    QARN_MEANS(xRotate, "Turns about x by `xCurve`.");
    QARN_MEANS(xCurve, "With `xRotate`, the angle about x over time, in degrees.");
    QARN_MEANS(yRotate, "Turns about y by `yCurve`.");
    QARN_MEANS(yCurve, "With `yRotate`, the angle about y over time, in degrees.");
    QARN_MEANS(zRotate, "Turns about z by `zCurve`.");
    QARN_MEANS(zCurve, "With `zRotate`, the angle about z over time, in degrees.");
}

QARN_CLASS(RotateToStep, MoveWalkStep) {
    QARN_STORED(rotateObject, ignoreX, ignoreY, ignoreZ, toObject, targetObject, useCenter, localSpace, offset,
                position, fade, time, wait, interpolation);
    QARN_HOLDS(found, targets);
    QARN_MEANS(rotateObject, "The objects turned to look at the point.");
    QARN_MEANS(ignoreX, "The point keeps the object's own x, so that the object does not turn towards it along x.");
    QARN_MEANS(ignoreY,
               "The point keeps the object's own height, so that the object turns only about the vertical axis.");
    QARN_MEANS(ignoreZ, "The point keeps the object's own z, so that the object does not turn towards it along z.");
    QARN_MEANS(toObject,
               "Looks at the objects of `targetObject`, in place of `position`; with none found nothing turns.");
    QARN_MEANS(
        targetObject,
        "With `toObject`, what is looked at: the first object at the first target and so on, the rest at the first.");
    QARN_MEANS(useCenter, "With `toObject`, all look at the centre of the targets.");
    QARN_MEANS(localSpace, "With `toObject`, whether `offset` is in the target's own space, turning with it.");
    QARN_MEANS(offset, "With `toObject`, added to the target's position.");
    QARN_MEANS(position, "Without `toObject`, the point looked at.");
    QARN_MEANS(fade, "The turn takes `time`; off, it is made at once.");
    QARN_MEANS(time, "With `fade`, the seconds the turn takes.");
    QARN_MEANS(wait, "With `fade`, the event waits until the turn is done.");
    QARN_MEANS(interpolation, "With `fade`, how the turn eases in and out.");
}

QARN_CLASS(CheckAngleStep, ConditionStep) {
    QARN_STORED(fromObject, toObject, needed, direction, horizontalPlane, check);
    QARN_MEANS(fromObject, "The objects whose angle is measured; with none found the test fails.");
    QARN_MEANS(toObject, "The objects each of `fromObject` is measured against.");
    QARN_MEANS(needed, "Whether one pair or every pair must pass, for the from and to objects alike.");
    QARN_MEANS(direction,
               "Measures the angle between the two objects' facings; off, the angle from the first one's facing to "
               "where the second one stands.");
    QARN_MEANS(horizontalPlane, "Which plane counts as the ground the angle is measured on; by default the game's.");
    QARN_MEANS(check, "How the angle in degrees is compared, and with what.");
}

QARN_CLASS(CheckOrientation, ConditionStep) {
    QARN_STORED(fromObject, toObject, orientation, horizontalPlane, needed);
    QARN_MEANS(fromObject, "The objects whose view is tested; with none found the test fails.");
    QARN_MEANS(toObject, "The objects that must be on that side of each of `fromObject`.");
    QARN_MEANS(orientation,
               "On which side the second object must be: in front, behind, left or right; none always passes.");
    QARN_MEANS(horizontalPlane, "Which plane counts as the ground; by default the game's.");
    QARN_MEANS(needed, "Whether one pair or every pair must pass, for the from and to objects alike.");
}

namespace {

float RotationStepTime(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

/// The time of an axis's last key, when the axis turns.
float RotationStepCurveTime(const AnimationCurve& curve, bool used) {
    return used && !curve.Keys().IsEmpty() ? curve.Keys().Last().time : 0.0F;
}

Ref<ActorEventRotator> RotationStepRotator(Ref<WorldObject> object) {
    return object->GetOrAddComponent<ActorEventRotator>();
}

/// Ends a walk after the turn's time when the event waits for it, else at once.
void RotationStepFinish(Ref<BaseEvent> event, bool waits, float seconds, int next) {
    if (waits) {
        event->StartTime(seconds, next);
    } else {
        event->StepFinished(next);
    }
}

/// Every object of the first selection against every one of the second.
bool RotationStepPairs(Ref<BaseEvent> event, Needed needed, Ref<EventObjectSetting> from, Ref<EventObjectSetting> to,
                       FunctionRef<bool(Ref<WorldObject>, Ref<WorldObject>)> test) {
    const auto first = SelectedObjects(event, from);
    const auto second = SelectedObjects(event, to);
    return Satisfies(needed, first, false, [&](const Ref<WorldObject>& origin) {
        return Satisfies(needed, second, false,
                         [&](const Ref<WorldObject>& other) { return origin && other && test(origin, other); });
    });
}

}  // namespace

// Turning by angles

void ChangeRotationStep::SetData(Ref<DataObject> data) {
    MoveWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void ChangeRotationStep::PrepareWalk(Ref<BaseEvent> event) {
    turnTime = RotationStepTime(time, event);
}

void ChangeRotationStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto transform = object->GetTransform();
    Vector3 angles = OrDefault(rotation)->GetValue(event);
    if (setRotation) {
        angles = angles - transform->EulerAngles();
    }
    if (fade) {
        // The shortest way round on each axis.
        if (setRotation) {
            VectorHelper::SecureVector(angles, -180, 180, 360);
        }
        RotationStepRotator(object)->Rotation(transform, turnTime, angles,
                                              interpolate ? interpolation : EaseType::Linear);
    } else {
        transform->Rotate(angles);
    }
}

void ChangeRotationStep::FinishWalk(Ref<BaseEvent> event) {
    RotationStepFinish(event, fade && wait, turnTime, next);
}

// Turning along curves

void CurveRotationStep::PrepareWalk(Ref<BaseEvent> /*event*/) {
    curveTime = std::max({0.0F, RotationStepCurveTime(xCurve, xRotate), RotationStepCurveTime(yCurve, yRotate),
                          RotationStepCurveTime(zCurve, zRotate)});
}

void CurveRotationStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    const AnimationCurve none;
    RotationStepRotator(object)->RotateByCurve(object->GetTransform(), xRotate ? xCurve : none, yRotate ? yCurve : none,
                                               zRotate ? zCurve : none, curveTime);
}

void CurveRotationStep::FinishWalk(Ref<BaseEvent> event) {
    RotationStepFinish(event, wait, curveTime, next);
}

// Turning to look at something

void RotateToStep::SetData(Ref<DataObject> data) {
    MoveWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
    localSpace->Upgrade(data, "localSpace");
}

List<Ref<WorldObject>> RotateToStep::ObjectsToWalk(Ref<BaseEvent> event) {
    found = toObject ? SelectedObjects(event, targetObject) : List<Ref<WorldObject>>();
    auto turned = MoveWalkStep::ObjectsToWalk(event);
    if (toObject && found.IsEmpty()) {
        turned.Clear();
    }
    turnedCount = turned.Count();
    return turned;
}

void RotateToStep::PrepareWalk(Ref<BaseEvent> event) {
    turnTime = RotationStepTime(time, event);
    if (toObject) {
        targets.Prepare(found, useCenter, localSpace, offset, turnTime + timeBetween * float(turnedCount - 1));
    }
    found.Clear();
}

Vector3 RotateToStep::LookAtPoint(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (!toObject) {
        return OrDefault(position)->GetValue(event);
    }
    auto target = targets.For(Position());
    if (!target) {
        return object->GetTransform()->Position();
    }
    return localSpace->GetOffsetPosition(target->GetTransform(), offset);
}

void RotateToStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto transform = object->GetTransform();
    const Vector3 own = transform->Position();
    Vector3 point = LookAtPoint(event, object);
    if (ignoreX) {
        point.x = own.x;
    }
    if (ignoreY) {
        point.y = own.y;
    }
    if (ignoreZ) {
        point.z = own.z;
    }
    if (fade) {
        RotationStepRotator(object)->RotateToPosition(transform, point, interpolation, turnTime);
    } else {
        transform->LookAt(point);
    }
}

void RotateToStep::EndWalk(Ref<BaseEvent> /*event*/) {
    targets.Clear(wait ? turnTime : 0.0F);
}

void RotateToStep::FinishWalk(Ref<BaseEvent> event) {
    RotationStepFinish(event, fade && wait, turnTime, next);
}

// Angles between objects

void CheckAngleStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "angle", "angle2");
}

bool CheckAngleStep::Holds(Ref<BaseEvent> event) {
    const auto plane = PlaneOf(horizontalPlane);
    return RotationStepPairs(event, needed, fromObject, toObject, [&](Ref<WorldObject> from, Ref<WorldObject> to) {
        const float angle =
            direction ? VectorHelper::HorizontalDirectionAngle(from->GetTransform(), to->GetTransform(), plane)
                      : VectorHelper::HorizontalAngle(from->GetTransform(), to->GetTransform()->Position(), plane);
        return check->Check(angle, event);
    });
}

bool CheckOrientation::Holds(Ref<BaseEvent> event) {
    if (orientation == Orientation::None) {
        return true;
    }
    const auto plane = PlaneOf(horizontalPlane);
    return RotationStepPairs(event, needed, fromObject, toObject, [&](Ref<WorldObject> from, Ref<WorldObject> to) {
        return VectorHelper::GetOrientation(from->GetTransform(), to->GetTransform(), plane) == orientation;
    });
}

}  // namespace QarnFramework::Events::Steps
