#include "framework/events/steps/movement/movement_steps.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/movers/actor_event_mover.h"
#include "framework/events/movers/actor_movers.h"
#include "framework/events/movers/scene_movers.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(MoveWalkStep, ObjectWalkStep) {}

QARN_CLASS(ChangePositionStep, MoveWalkStep) {
    QARN_STORED(moveObject, toObject, targetObject, useCenter, localSpace, offset, position, localPosition, move, wait,
                ignoreHeightDistance, useController, applyGravity, face, distance, ignoreRadius, useSpeed, secureMove,
                secureTime, stopAtTarget, speedType, speed, followPosition, time, interpolation);
    QARN_HOLDS(targets);
}

QARN_CLASS(MoveDirectionStep, MoveWalkStep) {
    QARN_STORED(moveObject, time, wait, speedType, speed, direction, localSpace, useController, face,
                ignoreHeightDistance);
}

QARN_CLASS(CurveMoveStep, MoveWalkStep) {
    QARN_STORED(moveObject, wait, localSpace, useMoveTime, moveTimeValue, xMove, xCurve, xMultiply, yMove, yCurve,
                yMultiply, zMove, zCurve, zMultiply);
}

QARN_CLASS(ChangeScaleStep, MoveWalkStep) {
    QARN_STORED(scaleObject, scale, fade, time, wait, interpolation);
}

QARN_CLASS(ShakeObjectStep, MoveWalkStep) {
    QARN_STORED(usedObject, time, wait, xShake, intensity, yShake, yIntensity, zShake, zIntensity, speed);
}

QARN_CLASS(StopMovementStep, MoveWalkStep) {
    QARN_STORED(stopObject);
}

QARN_CLASS(ChangeGravityStep, InstantStep) {
    QARN_STORED(use2D, gravity);
}

QARN_CLASS(CheckDistanceStep, ConditionStep) {
    QARN_STORED(fromObject, toObject, needed, ignoreHeightDistance, check);
}

namespace {

float MovementStepValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

/// A combatant's own speed of that kind, else the step's speed.
float MovementStepSpeed(Ref<WorldObject> object, MoveSpeedType speedType, float speed) {
    auto combatant = speedType != MoveSpeedType::Value ? ComponentHelper::GetCombatant(object) : nullptr;
    return combatant && combatant->Object() ? combatant->Object()->GetMoveSpeed(speedType) : speed;
}

float MovementStepRadius(Ref<WorldObject> object, bool ignoreRadius) {
    auto combatant = ignoreRadius ? nullptr : ComponentHelper::GetCombatant(object);
    return combatant && combatant->Object() ? combatant->Object()->BoxRadius() : 0.0F;
}

/// The last key's time of the longest curve.
float MovementStepCurveTime(const AnimationCurve& curve, bool used) {
    return used && !curve.Keys().IsEmpty() ? curve.Keys().Last().time : 0.0F;
}

/// Ends a timed walk: at `next` after its time when the event waits for it, else at once.
void MovementStepFinishTimed(Ref<BaseEvent> event, bool wait, float seconds, int next) {
    if (wait) {
        event->StartTime(seconds, next);
    } else {
        event->StepFinished(next);
    }
}

}  // namespace

// Targets of a walk

void WalkTargets::Prepare(const List<Ref<WorldObject>>& found, bool useCenter, Ref<LocalSpace> localSpace,
                          Vector3 offset, float duration) {
    targets = found;
    center = nullptr;
    madeCenter = false;
    if (!useCenter || targets.IsEmpty()) {
        return;
    }
    if (targets.Count() == 1) {
        center = targets[0];
        return;
    }
    center = Make<WorldObject>("_CenterObj");
    center->AddComponent<CenterEventMover>()->SetCenter(targets, localSpace->localSpace, offset, duration);
    madeCenter = true;
}

Ref<WorldObject> WalkTargets::For(int index) const {
    if (center) {
        return center;
    }
    return index < targets.Count() ? targets[index] : targets.GetOr(0);
}

void WalkTargets::Clear(float delay) {
    if (madeCenter && center) {
        if (delay > 0) {
            EngineWrapper::Destroy(center, delay);
        } else {
            EngineWrapper::Destroy(center);
        }
    }
    targets.Clear();
    center = nullptr;
    madeCenter = false;
}

List<Ref<WorldObject>> MoveWalkStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, Moved());
}

// Changing positions

void ChangePositionStep::SetData(Ref<DataObject> data) {
    MoveWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
    data->Get("ignoreY", ignoreHeightDistance);
    localSpace->Upgrade(data, "localSpace");
    localPosition->Upgrade(data, "localPosition");
}

void ChangePositionStep::Execute(Ref<BaseEvent> event) {
    finished = false;
    moveTime = MovementStepValue(time, event);
    auto objects = SelectedObjects(event, moveObject);
    if (toObject) {
        auto found = SelectedObjects(event, targetObject);
        if (found.IsEmpty()) {
            event->StepFinished(next);
            return;
        }
        const float centerTime =
            timeBetween * static_cast<float>(std::max(objects.Count() - 1, 0)) + (move ? moveTime : 0.0F);
        targets.Prepare(found, useCenter, localSpace, offset, centerTime);
    }
    MoveWalkStep::Execute(event);
    if (objects.IsEmpty()) {
        targets.Clear();
    }
}

void ChangePositionStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (!move) {
        Place(event, object);
        return;
    }
    const float radius = MovementStepRadius(object, ignoreRadius);
    if (useSpeed) {
        MoveAtSpeed(event, object, radius);
    } else {
        MoveInTime(event, object, radius);
    }
}

std::optional<Vector3> ChangePositionStep::Destination(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (toObject) {
        auto target = targets.For(Position());
        if (!target) {
            return std::nullopt;
        }
        return localSpace->GetOffsetPosition(target->GetTransform(), offset);
    }
    return localPosition->GetPosition(object->GetTransform(), OrDefault(position)->GetValue(event));
}

void ChangePositionStep::Place(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (auto destination = Destination(event, object)) {
        object->GetTransform()->SetPosition(*destination);
    }
}

void ChangePositionStep::MoveAtSpeed(Ref<BaseEvent> event, Ref<WorldObject> object, float radius) {
    auto mover = object->GetOrAddComponent<ActorEventMover>();
    const float moveSpeed = MovementStepSpeed(object, speedType, speed);
    const float secure = secureMove ? secureTime : -1.0F;
    const bool holdsWait = HoldsLastWait();
    auto waiting = holdsWait ? event : nullptr;
    if (toObject) {
        auto target = targets.For(Position());
        if (!target) {
            return;
        }
        // The target takes room too: a combatant its own, anything else as much as the moved object.
        const float targetRadius = ComponentHelper::GetCombatant(target) ? MovementStepRadius(target, ignoreRadius)
                                                                         : MovementStepRadius(object, ignoreRadius);
        const float reach = radius + targetRadius + distance;
        // A centre that the walk made goes with the walk, long before the objects arrive: they head for where it
        // is now, not after it.
        if (followPosition && !targets.MadeCenter()) {
            mover->SpeedToObject(object->GetTransform(), useController, applyGravity, face, ignoreHeightDistance,
                                 target->GetTransform(), waiting, moveSpeed, reach, secure, next, stopAtTarget);
        } else {
            mover->SpeedToPosition(object->GetTransform(), useController, applyGravity, face, ignoreHeightDistance,
                                   waiting, next, moveSpeed, reach,
                                   localSpace->GetOffsetPosition(target->GetTransform(), offset), secure, stopAtTarget);
        }
    } else {
        mover->SpeedToPosition(object->GetTransform(), useController, applyGravity, face, ignoreHeightDistance, waiting,
                               next, moveSpeed, radius + distance, *Destination(event, object), secure, stopAtTarget);
    }
    if (holdsWait) {
        finished = true;
    }
}

void ChangePositionStep::MoveInTime(Ref<BaseEvent> event, Ref<WorldObject> object, float radius) {
    auto destination = Destination(event, object);
    if (!destination) {
        return;
    }
    const Vector3 current = object->GetTransform()->Position();
    const float reach = radius + distance;
    if (reach > 0) {
        const float away = Vector3::Distance(*destination, current);
        const float share = away > 0 ? std::clamp(reach / away, 0.0F, 1.0F) : 1.0F;
        destination = Vector3::Lerp(*destination, current, share);
    }
    object->GetOrAddComponent<ActorEventMover>()->MoveToPosition(object->GetTransform(), useController, applyGravity,
                                                                 face, ignoreHeightDistance, *destination,
                                                                 interpolation, moveTime);
    if (HoldsLastWait()) {
        finished = true;
        event->StartTime(moveTime, next);
    }
}

void ChangePositionStep::EndWalk(Ref<BaseEvent> /*event*/) {
    targets.Clear(wait ? moveTime : 0.0F);
}

void ChangePositionStep::FinishWalk(Ref<BaseEvent> event) {
    const bool alreadyFinished = finished;
    finished = false;
    if (!alreadyFinished) {
        event->StepFinished(next);
    }
}

// Moves into a direction and along curves

void MoveDirectionStep::SetData(Ref<DataObject> data) {
    MoveWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
    data->Get("ignoreY", ignoreHeightDistance);
}

void MoveDirectionStep::PrepareWalk(Ref<BaseEvent> event) {
    moveTime = MovementStepValue(time, event);
}

void MoveDirectionStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    Vector3 toward = OrDefault(direction)->GetValue(event);
    if (localSpace) {
        toward = object->GetTransform()->TransformDirection(toward);
    }
    object->GetOrAddComponent<ActorEventMover>()->MoveToDirection(
        object->GetTransform(), useController, toward, face, ignoreHeightDistance,
        MovementStepSpeed(object, speedType, speed), moveTime);
}

void MoveDirectionStep::FinishWalk(Ref<BaseEvent> event) {
    MovementStepFinishTimed(event, wait, moveTime, next);
}

void CurveMoveStep::PrepareWalk(Ref<BaseEvent> event) {
    curveTime = std::max({0.0F, MovementStepCurveTime(xCurve, xMove), MovementStepCurveTime(yCurve, yMove),
                          MovementStepCurveTime(zCurve, zMove)});
    moveTime = useMoveTime ? MovementStepValue(moveTimeValue, event) : curveTime;
}

void CurveMoveStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    static const AnimationCurve kNoCurve;
    auto factor = [&](bool used, Ref<EventFloat>& multiply) {
        return used ? OrDefault(multiply)->GetValue(event) : 1.0F;
    };
    object->GetOrAddComponent<ActorEventMover>()->MoveByCurve(
        object->GetTransform(), xMove ? xCurve : kNoCurve, factor(xMove, xMultiply), yMove ? yCurve : kNoCurve,
        factor(yMove, yMultiply), zMove ? zCurve : kNoCurve, factor(zMove, zMultiply), localSpace, moveTime, curveTime);
}

void CurveMoveStep::FinishWalk(Ref<BaseEvent> event) {
    MovementStepFinishTimed(event, wait, moveTime, next);
}

// Scaling and shaking

void ChangeScaleStep::SetData(Ref<DataObject> data) {
    MoveWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void ChangeScaleStep::PrepareWalk(Ref<BaseEvent> event) {
    scaleTime = MovementStepValue(time, event);
}

void ChangeScaleStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    const Vector3 target = OrDefault(scale)->GetValue(event);
    if (fade) {
        object->GetOrAddComponent<ActorEventScaler>()->Scale(object->GetTransform(), scaleTime, target, interpolation);
    } else {
        object->GetTransform()->SetLocalScale(target);
    }
}

void ChangeScaleStep::FinishWalk(Ref<BaseEvent> event) {
    MovementStepFinishTimed(event, fade && wait, scaleTime, next);
}

void ShakeObjectStep::PrepareWalk(Ref<BaseEvent> event) {
    shakeTime = MovementStepValue(time, event);
}

void ShakeObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    object->GetOrAddComponent<ShakeEventMover>()->StartShake(object->GetTransform(), shakeTime,
                                                             xShake ? intensity : 0.0F, yShake ? yIntensity : 0.0F,
                                                             zShake ? zIntensity : 0.0F, speed);
}

void ShakeObjectStep::FinishWalk(Ref<BaseEvent> event) {
    MovementStepFinishTimed(event, wait, shakeTime, next);
}

void StopMovementStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    if (auto mover = object->GetComponent<ActorEventMover>()) {
        mover->StopMoving();
    }
}

// Gravity and distances

void ChangeGravityStep::Apply(Ref<BaseEvent> event) {
    const Vector3 value = OrDefault(gravity)->GetValue(event);
    if (use2D) {
        Engine::Physics2D::SetGravity(Vector2(value.x, value.y));
    } else {
        Engine::Physics::SetGravity(value);
    }
}

void CheckDistanceStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    data->Get("ignoreYDistance", ignoreHeightDistance);
    check->UpgradeEventFloat(data, "check", "distance", "distance2");
}

bool CheckDistanceStep::Holds(Ref<BaseEvent> event) {
    const auto from = SelectedObjects(event, fromObject);
    const auto to = SelectedObjects(event, toObject);
    if (from.IsEmpty() || to.IsEmpty()) {
        return false;
    }
    return Satisfies(needed, from, false, [&](const Ref<WorldObject>& first) {
        return Satisfies(needed, to, false, [&](const Ref<WorldObject>& second) {
            return check->Check(VectorHelper::Distance(first, second, ignoreHeightDistance), event);
        });
    });
}

}  // namespace QarnFramework::Events::Steps
