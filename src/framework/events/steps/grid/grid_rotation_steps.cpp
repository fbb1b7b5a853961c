/*
 * Turns scene objects and combatants about the vertical axis to directions of the battle grid, at
 * once or over time. In GridDirectionRotationStep, PrepareWalk fixes the target and the duration
 * for the walk, Handle turns each object with them, EndWalk drops the target and FinishWalk lets
 * the event go on. Handle and FinishWalk therefore depend on PrepareWalk having run first.
 * GridRotateToTargetStep keeps no such state and does its whole work in one Apply call. Both leave
 * the choice of the grid direction to BattleGridHelper and pass it whether diagonals are allowed.
 */
#include "framework/events/steps/grid/grid_rotation_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/movers/actor_movers.h"
#include "framework/events/steps/grid/grid_battle_steps.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(GridDirectionRotationStep, MoveWalkStep) {
    QARN_STORED(type, blockDiagonalRotation, rotateObject, targetObject, fade, time, wait, interpolate, interpolation);
    // `target` is state of a running walk, set in PrepareWalk and cleared in EndWalk, so it is
    // held apart from the stored settings.
    QARN_HOLDS(target);
    QARN_MEANS(type,
               "The grid direction the objects turn to: one of the grid's directions, or towards `targetObject`.");
    QARN_MEANS(blockDiagonalRotation, "On a square grid, the objects turn only to the four sides, never diagonally.");
    QARN_MEANS(rotateObject, "The objects turned about the vertical axis.");
    QARN_MEANS(targetObject,
               "With the Target `type`, the object turned towards, the first found; only combatants turn to it.");
    QARN_MEANS(fade, "The turn takes `time`, the shortest way round; off, it is made at once.");
    QARN_MEANS(time, "With `fade`, the seconds the turn takes.");
    QARN_MEANS(wait, "With `fade`, the event waits until the turn is done.");
    QARN_MEANS(interpolate, "With `fade`, the turn eases as `interpolation` says; off, it goes at an even pace.");
    QARN_MEANS(interpolation, "With `interpolate`, how the turn eases in and out.");
}

QARN_CLASS(GridRotateToTargetStep, InstantStep) {
    QARN_STORED(userObject, targetObject, useCenter, useNearest, blockDiagonalRotation);
    QARN_MEANS(userObject, "The combatants turned to face a grid direction; only in a grid battle.");
    QARN_MEANS(targetObject,
               "The objects turned towards: the first one, unless `useCenter` or `useNearest` say otherwise.");
    QARN_MEANS(useCenter, "Each combatant turns towards the centre of the targets.");
    QARN_MEANS(useNearest, "Without `useCenter`, each combatant turns towards the target nearest to it.");
    QARN_MEANS(blockDiagonalRotation,
               "On a square grid, the combatants turn only to the four sides, never diagonally.");
}

// Turning objects to grid directions

EventStepInfo GridDirectionRotationStep::Info() {
    return GridStepInfo(*this);
}

void GridDirectionRotationStep::PrepareWalk(Ref<BaseEvent> event) {
    // Looked up once per walk, so that every object turns towards the same target. When nothing is
    // found, `target` is null and NewYAngle keeps the objects' present angles.
    if (type == GridDirectionRotationType::Target) {
        const auto targets = SelectedObjects(event, targetObject);
        target = targets.IsEmpty() ? nullptr : targets[0];
    }
    // `time` has no default object, so an unset one counts as 0 seconds.
    tmpTime = time ? time->GetValue(event) : 0.0F;
}

// Only the y angle is replaced; x and z keep their present values, so their share of a faded turn
// is zero.
void GridDirectionRotationStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    auto transform = object->GetTransform();
    const Vector3 current = transform->EulerAngles();
    Vector3 angles = current;
    angles.y = NewYAngle(object, current.y);
    if (!fade) {
        transform->SetEulerAngles(angles);
        return;
    }
    // The shortest way round on each axis.
    Vector3 change = angles - current;
    // Brings the difference into -180 to 180 by steps of 360. From 350 to 10 degrees the plain
    // difference is -340, which becomes 20, so the object turns 20 degrees onwards and not nearly
    // a full circle back.
    VectorHelper::SecureVector(change, -180, 180, 360);
    object->GetOrAddComponent<ActorEventRotator>()->Rotation(transform, tmpTime, change,
                                                             interpolate ? interpolation : EaseType::Linear);
}

float GridDirectionRotationStep::NewYAngle(Ref<WorldObject> object, float current) {
    const bool allowDiagonal = !blockDiagonalRotation;
    // The types other than Target need no combatant, so plain scene objects can turn to a grid
    // direction as well.
    if (type != GridDirectionRotationType::Target) {
        return BattleGridHelper::GetDirectionRotation(object, type, allowDiagonal);
    }
    auto combatant = ComponentHelper::GetCombatant(object);
    // Returning the present angle makes the turn a change of zero, for a missing target as well as
    // for an object that is no combatant.
    if (!target || !combatant) {
        return current;
    }
    return BattleGridHelper::GetPositionRotation(combatant, target->GetTransform()->Position(), allowDiagonal);
}

void GridDirectionRotationStep::EndWalk(Ref<BaseEvent> /*event*/) {
    // Keeps the step from holding on to the object after the walk, or from reusing it in a later
    // one.
    target = nullptr;
}

void GridDirectionRotationStep::FinishWalk(Ref<BaseEvent> event) {
    // Each path passes `next` on exactly once. Without `fade` the turn is already complete, so
    // `wait` has no effect then.
    if (fade && wait) {
        event->StartTime(tmpTime, next);
    } else {
        event->StepFinished(next);
    }
}

// Turning combatants towards targets

EventStepInfo GridRotateToTargetStep::Info() {
    return GridStepInfo(*this);
}

void GridRotateToTargetStep::Apply(Ref<BaseEvent> event) {
    if (!Qarn::Battle()->Grid()) {
        return;
    }
    const auto users = SelectedCombatants(event, userObject);
    const auto targets = SelectedObjects(event, targetObject);
    if (users.IsEmpty() || targets.IsEmpty()) {
        return;
    }
    const bool allowDiagonal = !blockDiagonalRotation;
    // The centre is the same for all users, so it is worked out once before the loop.
    const Vector3 center = TransformHelper::GetCenterPosition(targets);
    for (auto combatant : users) {
        if (!combatant) {
            continue;
        }
        // `useCenter` is tested first and wins when `useNearest` is on too.
        if (useCenter) {
            BattleGridHelper::RotateToPosition(combatant, center, allowDiagonal);
            continue;
        }
        auto towards = targets[0];
        if (useNearest) {
            // Nearness is measured from the combatant's own object. Without one there is nothing
            // to measure from, and the null result leaves this combatant unturned while the others
            // go on.
            towards = combatant->WorldObject() ? TransformHelper::GetNearestObject(combatant->WorldObject(), targets)
                                               : nullptr;
        }
        if (towards) {
            BattleGridHelper::RotateToPosition(combatant, towards->GetTransform()->Position(), allowDiagonal);
        }
    }
}

}  // namespace QarnFramework::Events::Steps
