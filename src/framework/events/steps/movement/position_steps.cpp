#include "framework/events/steps/movement/position_steps.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(NavMeshWalkStep, MoveWalkStep) {
    QARN_STORED(moveObject, toObject, targetObject, useCenter, localSpace, offset, position, localPosition);
    QARN_HOLDS(targets);
    QARN_MEANS(moveObject, "The objects whose navigation agents are steered; those off the navigation mesh are left.");
    QARN_MEANS(toObject, "The agents head for the objects of `targetObject`; off, for `position`.");
    QARN_MEANS(targetObject, "With `toObject`, the objects headed for, one for each moved object, else the first.");
    QARN_MEANS(useCenter, "With `toObject` and several targets, every agent heads for the point in their middle.");
    QARN_MEANS(localSpace, "With `toObject`, whether `offset` is taken in the target's own space or the world's.");
    QARN_MEANS(offset, "With `toObject`, added to the target's position.");
    QARN_MEANS(position, "Without `toObject`, the place the agents head for.");
    QARN_MEANS(localPosition,
               "Without `toObject`, whether `position` is taken in the moved object's own space or the world's.");
}

QARN_CLASS(ChangeNavMeshTargetStep, NavMeshWalkStep) {
    QARN_STORED(stop, setSpeed, speed);
    QARN_MEANS(stop, "Stops the agents where they are, in place of giving them a destination.");
    QARN_MEANS(setSpeed, "Without `stop`, sets the agents' speed to `speed` too.");
    QARN_MEANS(speed, "With `setSpeed`, the agents' speed in world units a second.");
}

QARN_CLASS(NavMeshWarpStep, NavMeshWalkStep) {}

QARN_CLASS(CheckCombatantSpeedStep, ConditionStep) {
    QARN_STORED(checkObject, needed, speedType, check);
    QARN_MEANS(checkObject, "The combatants whose speed is tested; with none found the test fails.");
    QARN_MEANS(needed,
               "Whether one combatant or every combatant must pass; combatants without a scene object are left out.");
    QARN_MEANS(speedType, "Tests the speed along the ground (horizontal) or up and down (vertical).");
    QARN_MEANS(check, "How the speed is compared, and with what.");
}

QARN_CLASS(CheckHeightDifferencesStep, ConditionStep) {
    QARN_STORED(fromObject, toObject, needed, heightCheck);
    QARN_MEANS(fromObject, "The objects whose height is compared; with none found the test fails.");
    QARN_MEANS(toObject, "The objects each of `fromObject` is compared with.");
    QARN_MEANS(needed, "Whether one pair or every pair must pass, for the from and to objects alike.");
    QARN_MEANS(heightCheck, "Which height difference between the two passes.");
}

QARN_CLASS(CheckTransformStep, ConditionStep) {
    QARN_STORED(fromObject, needed, origin, useLocal, useX, checkX, useY, checkY, useZ, checkZ);
    QARN_MEANS(fromObject, "The objects tested.");
    QARN_MEANS(needed, "Whether one object or every object must pass; with none found the test fails.");
    QARN_MEANS(origin, "What is tested: the objects' position, rotation (in degrees) or scale.");
    QARN_MEANS(
        useLocal,
        "Tests the position or rotation relative to the parent, in place of the world's; the scale is always local.");
    QARN_MEANS(useX, "Tests the x value by `checkX`.");
    QARN_MEANS(checkX, "With `useX`, how the x value is compared, and with what.");
    QARN_MEANS(useY, "Tests the y value by `checkY`.");
    QARN_MEANS(checkY, "With `useY`, how the y value is compared, and with what.");
    QARN_MEANS(useZ, "Tests the z value by `checkZ`.");
    QARN_MEANS(checkZ, "With `useZ`, how the z value is compared, and with what.");
}

QARN_CLASS(DistanceToVariableStep, InstantStep) {
    QARN_STORED(useGridDistance, blockDiagonalDistance1, ignoreHeightDistance, usedObject, useCellCombatant, useCenter,
                usedObject2, useCellCombatant2, useCenter2, variableOrigin, key, floatOperator);
    QARN_MEANS(useGridDistance,
               "Stores the distance in battle grid cells between the two objects' cells; off, in world units.");
    QARN_MEANS(blockDiagonalDistance1,
               "With `useGridDistance`, diagonal neighbours on a square grid count as two steps away.");
    QARN_MEANS(ignoreHeightDistance,
               "Without `useGridDistance`, the distance is measured on the ground, leaving out height.");
    QARN_MEANS(usedObject, "The first objects: their centre with `useCenter`, else the first one, or its grid cell.");
    QARN_MEANS(useCellCombatant,
               "With `useGridDistance`, measures from the combatant on the first cell, with its size; without one the "
               "distance is 0.");
    QARN_MEANS(useCenter,
               "Without `useGridDistance`, measures from the centre of the first objects, not from the first one.");
    QARN_MEANS(usedObject2, "The second objects, measured to.");
    QARN_MEANS(useCellCombatant2,
               "With `useGridDistance`, measures to the combatant on the second cell, with its size; without one the "
               "distance is 0.");
    QARN_MEANS(useCenter2,
               "Without `useGridDistance`, measures to the centre of the second objects, not to the first one.");
    QARN_MEANS(variableOrigin, "Whose variables get the distance.");
    QARN_MEANS(key, "The key of the number variable that gets the distance.");
    QARN_MEANS(floatOperator, "How the distance goes into the variable: set, added and so on.");
}

QARN_CLASS(TransformToVariableStep, InstantStep) {
    QARN_STORED(originObject, useCenter, valueOrigin, useLocal, inCameraViewport, variableOrigin, key, vector3Operator,
                normalize);
    QARN_MEANS(originObject, "The objects read: the first one, or all of them with `useCenter`.");
    QARN_MEANS(useCenter, "Reads the centre of the objects' positions, or the average of their rotations or scales.");
    QARN_MEANS(valueOrigin, "What is read: the position, the rotation in degrees, or the scale.");
    QARN_MEANS(
        useLocal,
        "Reads the position or rotation relative to the parent, in place of the world's; the scale is always local.");
    QARN_MEANS(
        inCameraViewport,
        "With a position, stores it as seen by the game's camera: x and y from 0 to 1 across the view, z the depth.");
    QARN_MEANS(variableOrigin, "Whose variables get the vector.");
    QARN_MEANS(key, "The key of the vector variable that gets it.");
    QARN_MEANS(vector3Operator, "How the vector goes into the variable: set, added and so on.");
    QARN_MEANS(normalize, "The variable's new vector, after `vector3Operator`, is made one unit long.");
}

QARN_CLASS(VariableToTransformStep, InstantStep) {
    QARN_STORED(originObject, valueOrigin, useLocal, variableOrigin, key);
    QARN_MEANS(originObject, "The objects that get the vector.");
    QARN_MEANS(valueOrigin, "What the vector becomes: the objects' position, rotation in degrees, or scale.");
    QARN_MEANS(
        useLocal,
        "Sets the position or rotation relative to the parent, in place of the world's; the scale is always local.");
    QARN_MEANS(variableOrigin,
               "Whose variables hold the vector; the first store found is read, and with none nothing changes.");
    QARN_MEANS(key, "The key of the vector variable read.");
}

namespace {

Vector3 PositionStepVector(Ref<Transform> transform, TransformVectorOrigin origin, bool local) {
    switch (origin) {
        case TransformVectorOrigin::Position:
            return local ? transform->LocalPosition() : transform->Position();
        case TransformVectorOrigin::Rotation:
            return local ? transform->LocalEulerAngles() : transform->EulerAngles();
        case TransformVectorOrigin::Scale:
            return transform->LocalScale();
    }
    return {};
}

/// The point of the objects: their centre, or the first one's place.
Vector3 PositionStepPoint(const List<Ref<WorldObject>>& objects, bool center) {
    if (center) {
        return TransformHelper::GetCenterPosition(objects);
    }
    auto first = objects.GetOr(0);
    return first ? first->GetTransform()->Position() : Vector3::Zero();
}

}  // namespace

// Navigation agents

void NavMeshWalkStep::SetData(Ref<DataObject> data) {
    MoveWalkStep::SetData(data);
    localSpace->Upgrade(data, "localSpace");
    localPosition->Upgrade(data, "localPosition");
}

void NavMeshWalkStep::Execute(Ref<BaseEvent> event) {
    if (toObject) {
        const int count = SelectedObjects(event, moveObject).Count();
        targets.Prepare(SelectedObjects(event, targetObject), useCenter, localSpace, offset,
                        timeBetween * static_cast<float>(std::max(count - 1, 0)));
    }
    MoveWalkStep::Execute(event);
}

void NavMeshWalkStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto agent = ComponentHelper::GetInChildren<NavMeshAgent>(object);
    if (agent && agent->IsOnNavMesh()) {
        Steer(event, object, agent);
    }
}

std::optional<Vector3> NavMeshWalkStep::Destination(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (!toObject) {
        return localPosition->GetPosition(object->GetTransform(), OrDefault(position)->GetValue(event));
    }
    auto target = targets.IsEmpty() ? nullptr : targets.For(Position());
    if (!target) {
        return std::nullopt;
    }
    return localSpace->GetOffsetPosition(target->GetTransform(), offset);
}

void NavMeshWalkStep::EndWalk(Ref<BaseEvent> /*event*/) {
    targets.Clear();
}

void ChangeNavMeshTargetStep::Steer(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<NavMeshAgent> agent) {
    if (stop) {
        agent->Stop();
        return;
    }
    if (setSpeed) {
        agent->speed = OrDefault(speed)->GetValue(event);
    }
    if (auto destination = Destination(event, object)) {
        agent->SetDestination(*destination);
    }
    agent->Resume();
}

void NavMeshWarpStep::Steer(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<NavMeshAgent> agent) {
    if (auto destination = Destination(event, object)) {
        agent->Warp(*destination);
    }
}

// Tests of places

void CheckCombatantSpeedStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "checkType", "value", "value2");
}

bool CheckCombatantSpeedStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, checkObject);
    if (combatants.IsEmpty()) {
        return false;
    }
    const auto bodies = combatants
                            .Map([](const Ref<Combatant>& combatant) {
                                return combatant->Object() ? combatant->Object()->Component() : nullptr;
                            })
                            .Filter([](const Ref<CombatantComponent>& body) { return static_cast<bool>(body); });
    return Satisfies(needed, bodies, needed == Needed::All, [&](const Ref<CombatantComponent>& body) {
        return check->Check(speedType == ColumnFill::Horizontal ? body->HorizontalSpeed() : body->VerticalSpeed(),
                            event);
    });
}

bool CheckHeightDifferencesStep::Holds(Ref<BaseEvent> event) {
    const auto from = SelectedObjects(event, fromObject);
    const auto to = SelectedObjects(event, toObject);
    return Satisfies(needed, from, false, [&](const Ref<WorldObject>& user) {
        return Satisfies(needed, to, false, [&](const Ref<WorldObject>& target) {
            return heightCheck->Check(user->GetTransform()->Position(), target->GetTransform()->Position());
        });
    });
}

void CheckTransformStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    checkX->UpgradeEventFloat(data, "checkX", "valueX", "valueX2");
    checkY->UpgradeEventFloat(data, "checkY", "valueY", "valueY2");
    checkZ->UpgradeEventFloat(data, "checkZ", "valueZ", "valueZ2");
}

bool CheckTransformStep::Holds(Ref<BaseEvent> event) {
    return Satisfies(needed, SelectedObjects(event, fromObject), false, [&](const Ref<WorldObject>& object) {
        const Vector3 value = PositionStepVector(object->GetTransform(), origin, useLocal);
        return (!useX || checkX->Check(value.x, event)) && (!useY || checkY->Check(value.y, event)) &&
               (!useZ || checkZ->Check(value.z, event));
    });
}

// Places and variables

void DistanceToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void DistanceToVariableStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    float distance = 0;
    if (useGridDistance) {
        distance = GridDistance(event);
    } else {
        distance = VectorHelper::Distance(PositionStepPoint(SelectedObjects(event, usedObject), useCenter),
                                          PositionStepPoint(SelectedObjects(event, usedObject2), useCenter2),
                                          ignoreHeightDistance);
    }
    variableOrigin->ChangeFloat(event, name, distance, floatOperator);
}

float DistanceToVariableStep::GridDistance(Ref<BaseEvent> event) {
    auto cell = BattleGridHelper::GetCell(SelectedObjects(event, usedObject));
    auto cell2 = BattleGridHelper::GetCell(SelectedObjects(event, usedObject2));
    if (!cell || !cell2 || (useCellCombatant && !cell->Combatant()) || (useCellCombatant2 && !cell2->Combatant())) {
        return 0;
    }
    if (useCellCombatant && useCellCombatant2) {
        return static_cast<float>(
            cell->Combatant()->Grid()->GetLowestDistance(cell2->Combatant(), blockDiagonalDistance1));
    }
    if (useCellCombatant) {
        return static_cast<float>(cell->Combatant()->Grid()->GetLowestDistance(cell2, blockDiagonalDistance1));
    }
    if (useCellCombatant2) {
        return static_cast<float>(cell2->Combatant()->Grid()->GetLowestDistance(cell, blockDiagonalDistance1));
    }
    return static_cast<float>(cell->CubeCoord().Distance(cell2->CubeCoord(), blockDiagonalDistance1));
}

void TransformToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void TransformToVariableStep::Apply(Ref<BaseEvent> event) {
    Vector3 value = Read(SelectedObjects(event, originObject));
    if (valueOrigin == TransformVectorOrigin::Position && inCameraViewport) {
        if (auto camera = Qarn::Game()->Camera()) {
            value = camera->WorldToViewport(value);
        }
    }
    variableOrigin->ChangeVector3(event, key->GetValue(event), value, vector3Operator, normalize);
}

Vector3 TransformToVariableStep::Read(const List<Ref<WorldObject>>& objects) {
    if (!useCenter) {
        auto first = objects.GetOr(0);
        return first ? PositionStepVector(first->GetTransform(), valueOrigin, useLocal) : Vector3::Zero();
    }
    switch (valueOrigin) {
        case TransformVectorOrigin::Position:
            return useLocal ? TransformHelper::GetCenterPositionLocal(objects)
                            : TransformHelper::GetCenterPosition(objects);
        case TransformVectorOrigin::Rotation:
            return useLocal ? TransformHelper::GetAverageEulerAnglesLocal(objects)
                            : TransformHelper::GetAverageEulerAngles(objects);
        case TransformVectorOrigin::Scale:
            return TransformHelper::GetAverageScale(objects);
    }
    return {};
}

void VariableToTransformStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void VariableToTransformStep::Apply(Ref<BaseEvent> event) {
    auto store = variableOrigin->GetFirst(event);
    if (!store) {
        return;
    }
    const Vector3 value = store->GetVector3(key->GetValue(event));
    for (auto object : SelectedObjects(event, originObject)) {
        auto transform = object->GetTransform();
        switch (valueOrigin) {
            case TransformVectorOrigin::Position:
                useLocal ? transform->SetLocalPosition(value) : transform->SetPosition(value);
                break;
            case TransformVectorOrigin::Rotation:
                useLocal ? transform->SetLocalEulerAngles(value) : transform->SetEulerAngles(value);
                break;
            case TransformVectorOrigin::Scale:
                transform->SetLocalScale(value);
                break;
        }
    }
}

}  // namespace QarnFramework::Events::Steps
