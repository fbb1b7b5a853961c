/*
 * Passes orders to move and stop on to one of three kinds of component, picked by the choice that
 * comes with each call. `Prepare` finds or adds the component and keeps it; the other methods use
 * only what it has kept, so it must run first, and with the same kind of choice. A custom
 * component is driven through methods that are looked up by name once and then called through the
 * stored pointers.
 */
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

/// The method of that name that takes these arguments, if the name is given.
const MethodInfo* MoverMethod(Ref<Component> component, const std::string& name, const List<Value>& arguments) {
    return name.empty() ? nullptr : component->GetClassInfo().FindMethod(name, arguments);
}

}  // namespace

// The search starts at the root, so the mover may sit on a parent or sibling of the object, but a
// new one is added to the object itself. What is found is kept and later calls search no more.
// While nothing is found, each call tries again and so picks up a component added in the meantime.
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
                // Switching the agent off and on lets it try again to get onto the navigation
                // mesh. It happens only in the call that first gets the agent, and it leaves an
                // agent that was disabled and off the mesh enabled.
                if (navMeshAgent && !navMeshAgent->IsOnNavMesh()) {
                    navMeshAgent->SetEnabled(false);
                    navMeshAgent->SetEnabled(true);
                }
            }
            break;
        case MoveComponentType::Custom:
            if (!customComponent && !choice.compName.empty()) {
                const ClassInfo* type = ReflectionTypeHandler::GetType(choice.compName, Component::classInfo);
                // A name that is unknown leaves the component empty; `NothingMoves` then tells
                // this case from a component that is merely absent.
                if (type) {
                    customComponent = FindComponent(RootOf(object).Get(), SearchScope::Children, *type);
                    if (!customComponent && choice.compAdd) {
                        customComponent = object->AddComponentOfClass(*type);
                    }
                    // The lookup happens only together with finding the component, so method names
                    // changed in the choice afterwards have no effect on this driver.
                    FindCustomMethods(choice);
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
            // An agent that is off the mesh gets no order at all, and the caller learns of it by
            // the false returned.
            if (navMeshAgent && navMeshAgent->IsOnNavMesh()) {
                navMeshAgent->speed = speed;
                navMeshAgent->SetDestination(destination);
                // An earlier `Stop` may have halted the agent, so a new destination has to be
                // followed by a resume.
                navMeshAgent->Resume();
                return true;
            }
            return false;
        case MoveComponentType::Custom:
            // The speed goes first, so that it is in place when the position method starts the
            // movement. The speed method is optional: the position method alone decides whether
            // the order counts as carried out.
            CallCustom(customSpeedMethod, {Value(speed)});
            if (customComponent && customPositionMethod) {
                CallCustom(customPositionMethod, {Value(destination)});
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
            CallCustom(customStopMethod, {});
            break;
    }
}

// The tests follow those of `MoveTo` and must be changed along with them; for the agent they are
// stricter, as a disabled one is reported too. The texts that mention compAdd hold only after
// `Prepare` has run, since it would otherwise have added the component. For a custom mover the
// order runs from name to class to component to method, so that the first missing link is the one
// named.
std::string MoveDriver::NothingMoves(const MoverChoice& choice) {
    switch (choice.compType) {
        case MoveComponentType::Default:
            return simpleMove ? "" : "its object has no SimpleMove, and compAdd is off";
        case MoveComponentType::NavMeshAgent:
            if (!navMeshAgent) {
                return "its object has no NavMeshAgent, and compAdd is off";
            }
            if (!navMeshAgent->IsActiveAndEnabled()) {
                return "its NavMeshAgent is off";
            }
            return navMeshAgent->IsOnNavMesh() ? "" : "its NavMeshAgent stands on no ground that it could walk on";
        case MoveComponentType::Custom:
            if (choice.compName.empty()) {
                return "its compType is Custom, and it names no compName";
            }
            if (!ReflectionTypeHandler::GetType(choice.compName, Component::classInfo)) {
                return "its compName \"" + choice.compName + "\" names no class of component";
            }
            if (!customComponent) {
                return "its object has no \"" + choice.compName + "\", and compAdd is off";
            }
            if (!customPositionMethod) {
                return "its component \"" + choice.compName + "\" has no method \"" + choice.compPositionMethod +
                       "\" that takes a position (compPositionMethod)";
            }
            return "";
    }
    return "";
}

bool MoveDriver::TakesSpeed(const MoverChoice& choice) const {
    return choice.compType != MoveComponentType::Custom || customSpeedMethod;
}

void MoveDriver::FindCustomMethods(const MoverChoice& choice) {
    if (!customComponent) {
        return;
    }
    // The arguments only show the types wanted, a float and a Vector3, which must match what
    // `MoveTo` passes later; their values are not used for a call.
    customSpeedMethod = MoverMethod(customComponent, choice.compSpeedMethod, {Value(0.0f)});
    customPositionMethod = MoverMethod(customComponent, choice.compPositionMethod, {Value(Vector3())});
    customStopMethod = MoverMethod(customComponent, choice.compStopMethod, {});
}

void MoveDriver::CallCustom(const MethodInfo* method, const List<Value>& arguments) {
    // A method that was not found is passed over without notice, which is what makes the speed and
    // stop methods optional.
    if (customComponent && method) {
        method->invoke(customComponent.Get(), arguments);
    }
}

}  // namespace QarnFramework
