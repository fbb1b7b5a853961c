#include "framework/battle/move_ai/move_driver.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/component_search.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/simple_move.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {

QARN_CLASS(MoveDriver, Managed) {
    QARN_HOLDS(simpleMove, navMeshAgent, customComponent);
}

namespace {

Ref<WorldObject> RootOf(Ref<WorldObject> object) {
    return object->GetTransform()->Root()->Object();
}

/// Calls a custom mover's method by name, when it has one that takes these arguments.
void CallMover(Ref<Component> component, const std::string& method, const List<Value>& arguments) {
    if (!component || method.empty()) {
        return;
    }
    if (const MethodInfo* found = component->GetClassInfo().FindMethod(method, arguments)) {
        found->invoke(component.Get(), arguments);
    }
}

}  // namespace

void MoveDriver::Prepare(const MoverChoice& choice, Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    switch (choice.compType) {
        case MoveComponentType::Default:
            if (!simpleMove) {
                simpleMove = RootOf(object)->GetComponentInChildren<SimpleMove>();
                if (!simpleMove && choice.compAdd) {
                    simpleMove = object->AddComponent<SimpleMove>();
                }
            }
            break;
        case MoveComponentType::NavMeshAgent:
            if (!navMeshAgent) {
                navMeshAgent = RootOf(object)->GetComponentInChildren<NavMeshAgent>();
                if (!navMeshAgent && choice.compAdd) {
                    navMeshAgent = object->AddComponent<NavMeshAgent>();
                }
                if (navMeshAgent && !navMeshAgent->IsOnNavMesh()) {
                    navMeshAgent->SetEnabled(false);
                    navMeshAgent->SetEnabled(true);
                }
            }
            break;
        case MoveComponentType::Custom:
            if (!customComponent && !choice.compName.empty()) {
                const ClassInfo* type = ReflectionTypeHandler::GetType(choice.compName, Component::classInfo);
                if (type) {
                    customComponent = FindComponent(RootOf(object).Get(), SearchScope::Children, *type);
                    if (!customComponent && choice.compAdd) {
                        customComponent = object->AddComponentOfClass(*type);
                    }
                }
            }
            break;
    }
}

bool MoveDriver::MoveTo(const MoverChoice& choice, float speed, Vector3 destination) {
    switch (choice.compType) {
        case MoveComponentType::Default:
            if (simpleMove) {
                simpleMove->MoveTo(speed, destination);
                return true;
            }
            return false;
        case MoveComponentType::NavMeshAgent:
            if (navMeshAgent && navMeshAgent->IsOnNavMesh()) {
                navMeshAgent->speed = speed;
                navMeshAgent->SetDestination(destination);
                navMeshAgent->Resume();
                return true;
            }
            return false;
        case MoveComponentType::Custom:
            CallMover(customComponent, choice.compSpeedMethod, {Value(speed)});
            if (customComponent && !choice.compPositionMethod.empty() &&
                customComponent->GetClassInfo().FindMethod(choice.compPositionMethod, {Value(destination)})) {
                CallMover(customComponent, choice.compPositionMethod, {Value(destination)});
                return true;
            }
            return false;
    }
    return false;
}

void MoveDriver::Stop(const MoverChoice& choice) {
    switch (choice.compType) {
        case MoveComponentType::Default:
            if (simpleMove) {
                simpleMove->Stop();
            }
            break;
        case MoveComponentType::NavMeshAgent:
            if (navMeshAgent && navMeshAgent->IsOnNavMesh()) {
                navMeshAgent->Stop();
            }
            break;
        case MoveComponentType::Custom:
            CallMover(customComponent, choice.compStopMethod, {});
            break;
    }
}

}  // namespace QarnFramework
