/*
 * Turns the settings of event steps into work done on scene objects, mostly by handing each
 * selected object to a mover component that carries the change on after the call returns. A
 * walking step reads its duration from the event once, starts a mover for each object in Handle,
 * and settles in FinishWalk when the event goes on, so the duration must be set before the first
 * object is handled. Changing positions adds a shared set of targets, which has to be prepared
 * before the walk starts and cleared when it ends, and a flag that keeps the event from being
 * continued twice. Gravity changes and distance tests need no walk and do their work in one call.
 */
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
    // The targets belong to a running walk and not to the settings, so they are declared here and
    // left out of the stored fields above.
    QARN_HOLDS(targets);
    QARN_MEANS(moveObject, "The objects moved or placed.");
    QARN_MEANS(
        toObject,
        "Moves to the objects of `targetObject`, in place of to `position`; with none found the step goes on at once.");
    QARN_MEANS(targetObject,
               "With `toObject`, where the objects go: the first object to the first target and so on, the rest to the "
               "first.");
    QARN_MEANS(useCenter,
               "With `toObject`, all go to the centre of the targets, which moves with them while the walk lasts.");
    QARN_MEANS(localSpace, "With `toObject`, whether `offset` is in the target's own space, turning with it.");
    QARN_MEANS(offset, "With `toObject`, added to the target's position.");
    QARN_MEANS(position, "Without `toObject`, the place the objects go to.");
    QARN_MEANS(localPosition, "Without `toObject`, whether `position` is in the moved object's own space.");
    QARN_MEANS(move, "The objects move there over time or at a speed; off, they are placed there at once.");
    QARN_MEANS(wait,
               "With `move` and the walk's wait between objects, the event waits until the last object has arrived.");
    QARN_MEANS(ignoreHeightDistance, "With `move`, distances are measured on the ground, leaving out height.");
    QARN_MEANS(useController,
               "With `move`, moves through the object's character controller, which collides, in place of setting its "
               "position.");
    QARN_MEANS(applyGravity, "With `move` and `useController`, gravity pulls the object while it moves.");
    QARN_MEANS(face, "With `move`, the object turns to face where it goes.");
    QARN_MEANS(distance, "With `move`, the object stops this far before the place.");
    QARN_MEANS(ignoreRadius, "With `move`, the combatants' own sizes are not added to the distance kept.");
    QARN_MEANS(useSpeed, "With `move`, the object moves at a speed until it arrives; off, it takes `time`.");
    QARN_MEANS(secureMove,
               "With `useSpeed`, the move stops once the object has stood still for `secureTime`, so that a blocked "
               "object does not walk for ever.");
    QARN_MEANS(secureTime, "With `secureMove`, the seconds without moving after which the move ends.");
    QARN_MEANS(stopAtTarget, "With `useSpeed`, the last step of a move ends at the place, not beyond it.");
    QARN_MEANS(speedType,
               "With `useSpeed`, a combatant's own walking, running or sprinting speed, or `speed` for others and with "
               "the Value kind.");
    QARN_MEANS(speed, "With `useSpeed`, the speed in world units a second when no combatant speed is used.");
    QARN_MEANS(followPosition,
               "With `useSpeed` and `toObject`, the object follows the target while it moves; off, it goes where the "
               "target was.");
    QARN_MEANS(time, "With `move` and without `useSpeed`, the seconds the move takes.");
    QARN_MEANS(interpolation, "With `move` and without `useSpeed`, how the move eases in and out over `time`.");
}

QARN_CLASS(MoveDirectionStep, MoveWalkStep) {
    QARN_STORED(moveObject, time, wait, speedType, speed, direction, localSpace, useController, face,
                ignoreHeightDistance);
    QARN_MEANS(moveObject, "The objects moved.");
    QARN_MEANS(time, "The seconds the objects move.");
    QARN_MEANS(wait, "The event waits `time` before it goes on.");
    QARN_MEANS(speedType,
               "A combatant's own walking, running or sprinting speed, or `speed` for others and with the Value kind.");
    QARN_MEANS(speed, "The speed in world units a second when no combatant speed is used.");
    QARN_MEANS(direction, "The direction the objects move in.");
    QARN_MEANS(localSpace, "`direction` is in each object's own space, turning with it.");
    QARN_MEANS(useController,
               "Moves through the object's character controller, which collides, in place of setting its position.");
    QARN_MEANS(face, "The object turns to face the direction.");
    QARN_MEANS(ignoreHeightDistance, "The move leaves out height, keeping to the ground.");
}

QARN_CLASS(CurveMoveStep, MoveWalkStep) {
    QARN_STORED(moveObject, wait, localSpace, useMoveTime, moveTimeValue, xMove, xCurve, xMultiply, yMove, yCurve,
                yMultiply, zMove, zCurve, zMultiply);
    QARN_MEANS(moveObject, "The objects moved along the curves.");
    QARN_MEANS(wait, "The event waits until the move is done before it goes on.");
    QARN_MEANS(localSpace, "The curves move the object in its own space, turning with it.");
    QARN_MEANS(
        useMoveTime,
        "The move takes `moveTimeValue` seconds, the curves stretched to it; off, as long as the longest curve.");
    QARN_MEANS(moveTimeValue, "With `useMoveTime`, the seconds the move takes.");
    QARN_MEANS(xMove, "Moves along x by `xCurve`.");
    QARN_MEANS(xCurve, "With `xMove`, the offset along x over the move's time.");
    QARN_MEANS(xMultiply, "With `xMove`, the factor `xCurve` is multiplied by.");
    QARN_MEANS(yMove, "Moves along y by `yCurve`.");
    QARN_MEANS(yCurve, "With `yMove`, the offset along y over the move's time.");
    QARN_MEANS(yMultiply, "With `yMove`, the factor `yCurve` is multiplied by.");
    QARN_MEANS(zMove, "Moves along z by `zCurve`.");
    QARN_MEANS(zCurve, "With `zMove`, the offset along z over the move's time.");
    QARN_MEANS(zMultiply, "With `zMove`, the factor `zCurve` is multiplied by.");
}

QARN_CLASS(ChangeScaleStep, MoveWalkStep) {
    QARN_STORED(scaleObject, scale, fade, time, wait, interpolation);
    QARN_MEANS(scaleObject, "The objects whose scale changes.");
    QARN_MEANS(scale, "The scale the objects get.");
    QARN_MEANS(fade, "The scale changes over `time`; off, at once.");
    QARN_MEANS(time, "With `fade`, the seconds the change takes.");
    QARN_MEANS(wait, "With `fade`, the event waits until the change is done.");
    QARN_MEANS(interpolation, "With `fade`, how the change eases in and out.");
}

QARN_CLASS(ShakeObjectStep, MoveWalkStep) {
    QARN_STORED(usedObject, time, wait, xShake, intensity, yShake, yIntensity, zShake, zIntensity, speed);
    QARN_MEANS(usedObject, "The objects shaken.");
    QARN_MEANS(time, "The seconds the shaking lasts.");
    QARN_MEANS(wait, "The event waits until the shaking is done.");
    QARN_MEANS(xShake, "Shakes along x by `intensity`.");
    QARN_MEANS(intensity, "With `xShake`, how far the object shakes along x.");
    QARN_MEANS(yShake, "Shakes along y by `yIntensity`.");
    QARN_MEANS(yIntensity, "With `yShake`, how far the object shakes along y.");
    QARN_MEANS(zShake, "Shakes along z by `zIntensity`.");
    QARN_MEANS(zIntensity, "With `zShake`, how far the object shakes along z.");
    QARN_MEANS(speed, "How fast the object shakes.");
}

QARN_CLASS(StopMovementStep, MoveWalkStep) {
    QARN_STORED(stopObject);
    QARN_MEANS(stopObject, "The objects whose moves started by event steps stop.");
}

QARN_CLASS(ChangeGravityStep, InstantStep) {
    QARN_STORED(use2D, gravity);
    QARN_MEANS(use2D, "Changes the gravity of 2D physics, by the vector's x and y; off, of 3D physics.");
    QARN_MEANS(gravity, "The gravity that physics uses from now on.");
}

QARN_CLASS(CheckDistanceStep, ConditionStep) {
    QARN_STORED(fromObject, toObject, needed, ignoreHeightDistance, check);
    QARN_MEANS(fromObject, "The objects measured from; with none found the test fails.");
    QARN_MEANS(toObject, "The objects measured to; every pair with `fromObject` is measured.");
    QARN_MEANS(needed, "Whether one pair or every pair must pass, for the from and to objects alike.");
    QARN_MEANS(ignoreHeightDistance, "The distance is measured on the ground, leaving out height.");
    QARN_MEANS(check, "How the distance is compared, and with what.");
}

namespace {

// A value that was never set counts as 0, so a step without a time gets a duration of 0 seconds.
float MovementStepValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

/// A combatant's own speed of that kind, else the step's speed.
float MovementStepSpeed(Ref<WorldObject> object, MoveSpeedType speedType, float speed) {
    // The Value kind skips the combatant lookup altogether. For the other kinds, an object without
    // a combatant, or a combatant without a scene object, falls back to the step's own speed.
    auto combatant = speedType != MoveSpeedType::Value ? ComponentHelper::GetCombatant(object) : nullptr;
    return combatant && combatant->Object() ? combatant->Object()->GetMoveSpeed(speedType) : speed;
}

// Gives 0 when sizes are ignored, when the object has no combatant, or when the combatant has no
// scene object, so callers can add the result without a test.
float MovementStepRadius(Ref<WorldObject> object, bool ignoreRadius) {
    auto combatant = ignoreRadius ? nullptr : ComponentHelper::GetCombatant(object);
    return combatant && combatant->Object() ? combatant->Object()->BoxRadius() : 0.0F;
}

/// The last key's time of the longest curve.
float MovementStepCurveTime(const AnimationCurve& curve, bool used) {
    // Takes the last key as the end of the curve, which relies on the keys being in order of time.
    // A curve that is switched off or has no keys counts as 0 and cannot lengthen the move.
    return used && !curve.Keys().IsEmpty() ? curve.Keys().Last().time : 0.0F;
}

/// Ends a timed walk: at `next` after its time when the event waits for it, else at once.
void MovementStepFinishTimed(Ref<BaseEvent> event, bool wait, float seconds, int next) {
    // The timer runs apart from the movers: it is given the same seconds they were, and nothing
    // here asks them whether they are done. Without the wait the event goes on while they are
    // still working.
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
    // Starts from a clean state for each walk. An earlier centre is dropped here without being
    // destroyed, so Clear has to come between two walks that use one.
    targets = found;
    center = nullptr;
    madeCenter = false;
    if (!useCenter || targets.IsEmpty()) {
        return;
    }
    // A single target is its own centre. As madeCenter stays false, Clear will not destroy this
    // object, which belongs to the scene, and a move at a speed can still follow it.
    if (targets.Count() == 1) {
        center = targets[0];
        return;
    }
    // This object is owned by the walk: madeCenter records that, and Clear relies on it to decide
    // what to destroy.
    center = Make<WorldObject>("_CenterObj");
    center->AddComponent<CenterEventMover>()->SetCenter(targets, localSpace->localSpace, offset, duration);
    madeCenter = true;
}

// A centre is shared by every index. Without one, objects beyond the number of targets go to the
// first: with two targets, the objects 0, 1, 2 and 3 get the targets 0, 1, 0 and 0. Callers test
// the result for null before they use it.
Ref<WorldObject> WalkTargets::For(int index) const {
    if (center) {
        return center;
    }
    return index < targets.Count() ? targets[index] : targets.GetOr(0);
}

void WalkTargets::Clear(float delay) {
    // A centre that is really one of the found targets must survive the walk, hence the test of
    // madeCenter and not just of center.
    if (madeCenter && center) {
        if (delay > 0) {
            EngineWrapper::Destroy(center, delay);
        } else {
            EngineWrapper::Destroy(center);
        }
    }
    // The references go at once even when the destruction is delayed, so For has no target to give
    // after this. A second Clear finds madeCenter false and destroys nothing.
    targets.Clear();
    center = nullptr;
    madeCenter = false;
}

// Moved names the selection field of the concrete step, so the steps can keep their own field
// names and still share this lookup.
List<Ref<WorldObject>> MoveWalkStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, Moved());
}

// Changing positions

void ChangePositionStep::SetData(Ref<DataObject> data) {
    // The base call comes first, so that the values taken from the other keys and forms below are
    // the last ones written. The key ignoreY fills the field ignoreHeightDistance.
    MoveWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
    data->Get("ignoreY", ignoreHeightDistance);
    localSpace->Upgrade(data, "localSpace");
    localPosition->Upgrade(data, "localPosition");
}

// The order matters here: the flag, the time and the targets must be in place before the base
// starts the walk, because Handle reads all three.
void ChangePositionStep::Execute(Ref<BaseEvent> event) {
    finished = false;
    // Read once for the walk, so every object, the timer and the delay before a centre is
    // destroyed share the same duration.
    moveTime = MovementStepValue(time, event);
    auto objects = SelectedObjects(event, moveObject);
    if (toObject) {
        auto found = SelectedObjects(event, targetObject);
        if (found.IsEmpty()) {
            // Nothing can be reached, so the event goes on without a walk being started.
            event->StepFinished(next);
            return;
        }
        // The centre has to last until the last object has started and made its move. With four
        // objects, 0.5 seconds between them and a move of 2 seconds, that is 0.5 * 3 + 2 = 3.5
        // seconds. The lower bound of 0 keeps an empty selection from giving a negative time.
        const float centerTime =
            timeBetween * static_cast<float>(std::max(objects.Count() - 1, 0)) + (move ? moveTime : 0.0F);
        targets.Prepare(found, useCenter, localSpace, offset, centerTime);
    }
    MoveWalkStep::Execute(event);
    // With no object to move, nobody will use the targets, so a centre made above is removed now
    // and not left in the scene.
    if (objects.IsEmpty()) {
        targets.Clear();
    }
}

void ChangePositionStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    // Placing puts the object exactly on its destination: neither the sizes of combatants nor the
    // distance to keep are taken into account.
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

// Empty only when toObject is set and no target is left for this object. Without toObject there is
// a place in every case, which MoveAtSpeed counts on.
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

// An object without a destination stays where it is.
void ChangePositionStep::Place(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (auto destination = Destination(event, object)) {
        object->GetTransform()->SetPosition(*destination);
    }
}

void ChangePositionStep::MoveAtSpeed(Ref<BaseEvent> event, Ref<WorldObject> object, float radius) {
    auto mover = object->GetOrAddComponent<ActorEventMover>();
    const float moveSpeed = MovementStepSpeed(object, speedType, speed);
    // A negative time tells the mover that the check for standing still is off.
    const float secure = secureMove ? secureTime : -1.0F;
    // Asked once and kept, because the answer depends on the finished flag that is set further
    // down.
    const bool holdsWait = HoldsLastWait();
    // Only the last object's mover is given the event, so that the objects before it cannot make
    // the event go on when they arrive.
    auto waiting = holdsWait ? event : nullptr;
    if (toObject) {
        auto target = targets.For(Position());
        if (!target) {
            // Leaving here keeps finished false, so FinishWalk continues the event and it does not
            // wait for a move that never began.
            return;
        }
        // The target takes room too: a combatant its own, anything else as much as the moved object.
        const float targetRadius = ComponentHelper::GetCombatant(target) ? MovementStepRadius(target, ignoreRadius)
                                                                         : MovementStepRadius(object, ignoreRadius);
        // Measured from centre to centre. A moved combatant of radius 0.5, a target combatant of
        // radius 0.75 and a distance of 1 give 2.25. If the target is no combatant, the mover's
        // 0.5 counts twice and gives 2. With ignoreRadius only the 1 remains.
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
        // The destination is read without a test because Destination has a value whenever toObject
        // is off.
        mover->SpeedToPosition(object->GetTransform(), useController, applyGravity, face, ignoreHeightDistance, waiting,
                               next, moveSpeed, radius + distance, *Destination(event, object), secure, stopAtTarget);
    }
    if (holdsWait) {
        // From here on the mover holds the event and is told the next step, so FinishWalk must not
        // continue it as well.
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
    // Moves the goal back along the straight line towards the object. With the goal 10 units away
    // and a reach of 2, the share is 0.2 and the object stops after 8 units. With a reach of 12
    // the share is clamped to 1, so the goal becomes the current position and the object does not
    // back away.
    if (reach > 0) {
        const float away = Vector3::Distance(*destination, current);
        // An object already at the goal has a distance of 0; the share of 1 avoids dividing by it
        // and leaves the object in place.
        const float share = away > 0 ? std::clamp(reach / away, 0.0F, 1.0F) : 1.0F;
        destination = Vector3::Lerp(*destination, current, share);
    }
    object->GetOrAddComponent<ActorEventMover>()->MoveToPosition(object->GetTransform(), useController, applyGravity,
                                                                 face, ignoreHeightDistance, *destination,
                                                                 interpolation, moveTime);
    // Unlike a move at a speed, this one has a known length, so the event waits on its own timer
    // for the same moveTime and the mover is not given the event. The flag then stops FinishWalk
    // from continuing it early.
    if (HoldsLastWait()) {
        finished = true;
        event->StartTime(moveTime, next);
    }
}

// With a wait, a made centre stays for one more moveTime to cover the last move; otherwise it goes
// at once. Movers do not lose their goal by that, since a move to a made centre is given a fixed
// point and not the centre's transform.
void ChangePositionStep::EndWalk(Ref<BaseEvent> /*event*/) {
    targets.Clear(wait ? moveTime : 0.0F);
}

// Exactly one side continues the event: the mover or timer that took over the wait, or this call.
// The flag is put back in either case, so it does not leak into the next run.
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
    // The movers started in Handle and the timer in FinishWalk both use this one value, which
    // keeps the wait as long as the move.
    moveTime = MovementStepValue(time, event);
}

void MoveDirectionStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    Vector3 toward = OrDefault(direction)->GetValue(event);
    // The direction is turned by the object's rotation at the moment its move starts. The mover
    // receives the resulting vector, so objects that face different ways each go their own way
    // from one setting.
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
    // The 0 in the list gives a length of 0 when no axis is used. If x ends at 2 seconds, y at 3,
    // and z is off with keys up to 5, the result is 3.
    curveTime = std::max({0.0F, MovementStepCurveTime(xCurve, xMove), MovementStepCurveTime(yCurve, yMove),
                          MovementStepCurveTime(zCurve, zMove)});
    // The curves' own length is kept beside the move's time, because the mover needs both to
    // stretch one to the other: curves of 3 seconds with a move time of 6 play at half speed.
    moveTime = useMoveTime ? MovementStepValue(moveTimeValue, event) : curveTime;
}

void CurveMoveStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    // An axis that is off is passed as an empty curve, whatever keys its setting still has. It is
    // static so that the calls share one object that outlives them.
    static const AnimationCurve kNoCurve;
    // The factor of an unused axis is not read from the event; 1 stands in for it.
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
    // Read again for each object, unlike the duration, so a value that changes between objects
    // gives them different scales.
    const Vector3 target = OrDefault(scale)->GetValue(event);
    if (fade) {
        object->GetOrAddComponent<ActorEventScaler>()->Scale(object->GetTransform(), scaleTime, target, interpolation);
    } else {
        object->GetTransform()->SetLocalScale(target);
    }
}

void ChangeScaleStep::FinishWalk(Ref<BaseEvent> event) {
    // A scale set at once leaves nothing to wait for, so the wait counts only together with the
    // fade, even if a time is set.
    MovementStepFinishTimed(event, fade && wait, scaleTime, next);
}

void ShakeObjectStep::PrepareWalk(Ref<BaseEvent> event) {
    shakeTime = MovementStepValue(time, event);
}

// An axis that is switched off is shaken with an intensity of 0, so its setting can keep its
// number. The speed is shared by all three axes.
void ShakeObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    object->GetOrAddComponent<ShakeEventMover>()->StartShake(object->GetTransform(), shakeTime,
                                                             xShake ? intensity : 0.0F, yShake ? yIntensity : 0.0F,
                                                             zShake ? zIntensity : 0.0F, speed);
}

void ShakeObjectStep::FinishWalk(Ref<BaseEvent> event) {
    MovementStepFinishTimed(event, wait, shakeTime, next);
}

void StopMovementStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    // The mover is looked up but not added, so an object that was never moved is left untouched.
    // Scaling and shaking run on other components and are not stopped by this.
    if (auto mover = object->GetComponent<ActorEventMover>()) {
        mover->StopMoving();
    }
}

// Gravity and distances

void ChangeGravityStep::Apply(Ref<BaseEvent> event) {
    const Vector3 value = OrDefault(gravity)->GetValue(event);
    // Physics in 2D and 3D have separate gravities, and one run changes just one of them for the
    // whole engine. In 2D the z part is dropped: (0, -5, 3) becomes (0, -5).
    if (use2D) {
        Engine::Physics2D::SetGravity(Vector2(value.x, value.y));
    } else {
        Engine::Physics::SetGravity(value);
    }
}

void CheckDistanceStep::SetData(Ref<DataObject> data) {
    // As in the steps above, the base loads first and the values under other keys are applied over
    // it. The comparison is built from three keys: its kind, and the two distances it may need.
    ConditionStep::SetData(data);
    data->Get("ignoreYDistance", ignoreHeightDistance);
    check->UpgradeEventFloat(data, "check", "distance", "distance2");
}

bool CheckDistanceStep::Holds(Ref<BaseEvent> event) {
    const auto from = SelectedObjects(event, fromObject);
    const auto to = SelectedObjects(event, toObject);
    // Tested up front so that an empty selection on either side fails whatever is needed;
    // otherwise a demand for every pair could be met by having no pairs.
    if (from.IsEmpty() || to.IsEmpty()) {
        return false;
    }
    // The same demand applies at both levels. With two from objects and three to objects,
    // Needed::All asks that all six pairs pass, while Needed::One is met by a single pair.
    return Satisfies(needed, from, false, [&](const Ref<WorldObject>& first) {
        return Satisfies(needed, to, false, [&](const Ref<WorldObject>& second) {
            return check->Check(VectorHelper::Distance(first, second, ignoreHeightDistance), event);
        });
    });
}

}  // namespace QarnFramework::Events::Steps
