/*
 * Lets a game's own components take part in the player and camera controls. As an object takes
 * control, each entry meant for that kind of object finds its component by class name or adds it,
 * may set fields on it, and registers it with the control handler. Giving control up runs the same
 * search again, takes the component off the handler and may destroy it. Nothing remembers which
 * component was registered, so both ways depend on the same search settings.
 */
#include "framework/game/control/custom_control_settings.h"

#include "engine/scene/component_search.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/events/calls/call_method.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {

QARN_CLASS(ControlBehaviour, BaseData) {
    QARN_STORED(blockType, objectType, name, fromRoot, onChild, onParent, add, childName, setFields, changeOnlyAdd,
                fields);
    QARN_MEANS(
        blockType,
        "Whether the component is switched off with the player's controls or with the camera's when they are blocked.");
    QARN_MEANS(objectType,
               "Whether the component is looked for on the player's object or on the camera's, as each takes control.");
    QARN_MEANS(name, "The class name of the game's own component.");
    QARN_MEANS(fromRoot, "The component is looked for from the root of the object.");
    QARN_MEANS(onChild, "The component is looked for in the object's children too.");
    QARN_MEANS(onParent, "When not found, the component is looked for in the object's parents.");
    QARN_MEANS(add,
               "A component not found is added, on `childName` when it names a child, and destroyed when control is "
               "given up; a component found is destroyed then too.");
    QARN_MEANS(childName,
               "The child that an added component goes on, with `add`; empty or not found, the object itself.");
    QARN_MEANS(setFields, "`fields` are set on the component as control is taken.");
    QARN_MEANS(changeOnlyAdd, "With `setFields`, only a component just added has its fields set.");
    QARN_MEANS(fields, "The component's fields and the values they are set to, with `setFields`.");
}

QARN_CLASS(CustomControlSettings, BaseData) {
    QARN_STORED(behaviours);
    QARN_MEANS(behaviours,
               "The game's own components that are found or added as the player or camera takes control, and switched "
               "off with their controls.");
}

// The object must not be null; `Add` and `Remove` test that before they call this. Both go through
// here, so that they search from the same place.
Ref<WorldObject> ControlBehaviour::Origin(Ref<WorldObject> object) {
    return fromRoot ? object->GetTransform()->Root()->Object() : object;
}

// The parents are searched only when the first search finds nothing, so a component on the object,
// or on its children with `onChild`, wins over one further up.
Ref<Component> ControlBehaviour::FindOn(Ref<WorldObject> object, const ClassInfo& type) {
    auto found = FindComponent(object.Get(), onChild ? SearchScope::Children : SearchScope::Self, type);
    if (!found && onParent) {
        found = FindComponent(object.Get(), SearchScope::Parents, type);
    }
    return found;
}

void ControlBehaviour::Add(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    object = Origin(object);
    // A name that gives no component type ends the call here, before anything is added or
    // registered.
    const ClassInfo* type = ReflectionTypeHandler::GetType(name, Component::classInfo);
    if (!type) {
        return;
    }
    auto component = FindOn(object, *type);
    bool added = false;
    if (!component && add) {
        // The object itself carries the new component unless `childName` names a child that is
        // found, so a name without a match still gets its component.
        auto carrier = object;
        if (!childName.empty()) {
            if (auto child = object->GetTransform()->Find(childName)) {
                carrier = child->Object();
            }
        }
        component = carrier->AddComponentOfClass(*type);
        added = true;
    }
    if (!component) {
        return;
    }
    // A component just added has its fields set whatever `changeOnlyAdd` says. One that was found
    // has them set only while `changeOnlyAdd` is off, and then at each call, which overwrites
    // values changed in between.
    if (setFields && fields && (added || !changeOnlyAdd)) {
        fields->Change(component);
    }
    // `blockType` picks the handler's list, while `objectType` has already picked the object. An
    // entry with `objectType` Camera and `blockType` Player sits on the camera's object but is
    // registered among the player's controls.
    if (blockType == CustomControlType::Player) {
        Qarn::Control()->AddPlayerControl(component);
    } else {
        Qarn::Control()->AddCameraControl(component);
    }
}

// Repeats the search of `Add` instead of keeping a reference. If `name`, `fromRoot`, `onChild` or
// `onParent` change between the two calls, this can come to another component or to none, and the
// first stays registered.
void ControlBehaviour::Remove(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    object = Origin(object);
    const ClassInfo* type = ReflectionTypeHandler::GetType(name, Component::classInfo);
    auto component = type ? FindOn(object, *type) : Ref<Component>();
    if (!component) {
        return;
    }
    // The component leaves the handler before it may be destroyed below, so the handler is not
    // left holding a destroyed one. The list is chosen by `blockType`, as in `Add`.
    if (blockType == CustomControlType::Player) {
        Qarn::Control()->RemovePlayerControl(component);
    } else {
        Qarn::Control()->RemoveCameraControl(component);
    }
    if (add) {
        Engine::Destroy(component);
    }
}

// Entries run in the order of the list, so a later one can find a component that an earlier one
// added. The list must hold no null entries.
void CustomControlSettings::AddControls(Ref<WorldObject> object, CustomControlType kind) {
    for (auto behaviour : behaviours) {
        if (behaviour->objectType == kind) {
            behaviour->Add(object);
        }
    }
}

void CustomControlSettings::RemoveControls(Ref<WorldObject> object, CustomControlType kind) {
    for (auto behaviour : behaviours) {
        if (behaviour->objectType == kind) {
            behaviour->Remove(object);
        }
    }
}

// The four public calls differ only in the `objectType` they pass on. Each call that adds needs
// its counterpart with the same object later, or the components stay registered.
void CustomControlSettings::AddControlsToPlayer(Ref<WorldObject> object) {
    AddControls(object, CustomControlType::Player);
}

void CustomControlSettings::RemoveControlsFromPlayer(Ref<WorldObject> object) {
    RemoveControls(object, CustomControlType::Player);
}

void CustomControlSettings::AddControlsToCamera(Ref<WorldObject> object) {
    AddControls(object, CustomControlType::Camera);
}

void CustomControlSettings::RemoveControlsFromCamera(Ref<WorldObject> object) {
    RemoveControls(object, CustomControlType::Camera);
}

}  // namespace QarnFramework
