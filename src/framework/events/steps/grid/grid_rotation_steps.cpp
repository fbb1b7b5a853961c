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
    QARN_HOLDS(target);
}

QARN_CLASS(GridRotateToTargetStep, InstantStep) {
    QARN_STORED(userObject, targetObject, useCenter, useNearest, blockDiagonalRotation);
}

// Turning objects to grid directions

EventStepInfo GridDirectionRotationStep::Info() {
    return GridStepInfo(*this);
}

void GridDirectionRotationStep::PrepareWalk(Ref<BaseEvent> event) {
    if (type == GridDirectionRotationType::Target) {
        const auto targets = SelectedObjects(event, targetObject);
        target = targets.IsEmpty() ? nullptr : targets[0];
    }
    tmpTime = time ? time->GetValue(event) : 0.0F;
}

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
    VectorHelper::SecureVector(change, -180, 180, 360);
    object->GetOrAddComponent<ActorEventRotator>()->Rotation(transform, tmpTime, change,
                                                             interpolate ? interpolation : EaseType::Linear);
}

float GridDirectionRotationStep::NewYAngle(Ref<WorldObject> object, float current) {
    const bool allowDiagonal = !blockDiagonalRotation;
    if (type != GridDirectionRotationType::Target) {
        return BattleGridHelper::GetDirectionRotation(object, type, allowDiagonal);
    }
    auto combatant = ComponentHelper::GetCombatant(object);
    if (!target || !combatant) {
        return current;
    }
    return BattleGridHelper::GetPositionRotation(combatant, target->GetTransform()->Position(), allowDiagonal);
}

void GridDirectionRotationStep::EndWalk(Ref<BaseEvent> /*event*/) {
    target = nullptr;
}

void GridDirectionRotationStep::FinishWalk(Ref<BaseEvent> event) {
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
    const Vector3 center = TransformHelper::GetCenterPosition(targets);
    for (auto combatant : users) {
        if (!combatant) {
            continue;
        }
        if (useCenter) {
            BattleGridHelper::RotateToPosition(combatant, center, allowDiagonal);
            continue;
        }
        auto towards = targets[0];
        if (useNearest) {
            towards = combatant->WorldObject() ? TransformHelper::GetNearestObject(combatant->WorldObject(), targets)
                                               : nullptr;
        }
        if (towards) {
            BattleGridHelper::RotateToPosition(combatant, towards->GetTransform()->Position(), allowDiagonal);
        }
    }
}

}  // namespace QarnFramework::Events::Steps
