/*
 * Gives scene objects a store of variables and one of selected data, either private to the object
 * or shared under an id. Shared stores are reached through the scene handler; private ones are
 * made on first request and held by the component. The static getters go from an object to its
 * component and on to the store, while the setting either fits an object with a component or hands
 * out a store without one. Initial variables go into a store when it is made, and again where
 * `alwaysInitialize` asks for it.
 */
#include "framework/values/variables/object_variables.h"

#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(ObjectVariablesComponent, SceneID) {
    QARN_STORED(localVariables, objectID, alwaysInitialize, initialVariables);
    QARN_HOLDS(handler, selectedData);
    QARN_MEANS(localVariables,
               "The object keeps variables of its own, lost with it; off, it shares the store of `objectID`, which "
               "the game keeps and saves.");
    QARN_MEANS(objectID,
               "The id of the shared store, with `localVariables` off; objects with the same id see the same "
               "variables. Empty, the variables are local.");
    QARN_MEANS(alwaysInitialize,
               "`initialVariables` are set again each time the object's scene starts; off, only when its store is "
               "new.");
    QARN_MEANS(initialVariables, "The variables a new store starts with.");
}

QARN_CLASS(ObjectVariableSetting, BaseData) {
    QARN_STORED(isLocal, objectVariablesID, alwaysInitialize, initialVariables);
    QARN_MEANS(isLocal,
               "Each object keeps variables of its own, lost with it; off, it shares the store of "
               "`objectVariablesID`, which the game keeps and saves.");
    QARN_MEANS(objectVariablesID,
               "The id of the shared store, with `isLocal` off; objects with the same id see the same variables. "
               "Empty, the variables are local.");
    QARN_MEANS(alwaysInitialize,
               "`initialVariables` are set again each time an object takes the variables; off, only when the store "
               "is new.");
    QARN_MEANS(initialVariables, "The variables a new store starts with.");
}

namespace {

Ref<SceneHandler> Scenes() {
    return Qarn::Game()->Scene();
}

/// The shared store of an ID; a new one gets the initial variables.
Ref<VariableHandler> SharedStore(const std::string& id, Ref<VariableSetter> initial, bool alwaysInitialize) {
    // This test must come before `GetObjectVariables`, which makes a missing store. Asked
    // afterwards, it would find the new store and the initial variables would be skipped.
    if (Scenes()->ObjectVariablesExist(id)) {
        auto store = Scenes()->GetObjectVariables(id);
        if (alwaysInitialize) {
            initial->SetVariables(store);
        }
        return store;
    }
    auto store = Scenes()->GetObjectVariables(id);
    initial->SetVariables(store);
    return store;
}

// A null object and an object without the component both give an empty Ref, which the static
// getters pass on to their callers.
Ref<ObjectVariablesComponent> ComponentOn(Ref<WorldObject> object, bool inChildren) {
    if (!object) {
        return {};
    }
    return inChildren ? object->GetComponentInChildren<ObjectVariablesComponent>()
                      : object->GetComponent<ObjectVariablesComponent>();
}

}  // namespace

void ObjectVariablesComponent::OnFirstFrame() {
    // `GetHandler` sets the initial variables in any store it makes, so the second branch is for a
    // store that was there before the first frame: a shared one, or a local one that was asked for
    // earlier.
    if (!HandlerExists()) {
        GetHandler();
    } else if (alwaysInitialize) {
        initialVariables->SetVariables(GetHandler());
    }
}

bool ObjectVariablesComponent::HandlerExists() {
    // Tells whether there is a store without making one, as `GetHandler` would.
    return IsLocal() ? !handler.IsNull() : Scenes()->ObjectVariablesExist(objectID);
}

Ref<VariableHandler> ObjectVariablesComponent::GetHandler() {
    if (!IsLocal()) {
        // False even when the component's own `alwaysInitialize` is on. This runs at every access,
        // and setting the initial variables each time would overwrite changes made since;
        // `OnFirstFrame` does the repeat instead.
        return SharedStore(objectID, initialVariables, /*alwaysInitialize=*/false);
    }
    if (!handler) {
        handler = Make<VariableHandler>(false);
        initialVariables->SetVariables(handler);
    }
    return handler;
}

Ref<SelectedDataHandler> ObjectVariablesComponent::SelectedData() {
    if (!IsLocal()) {
        return Scenes()->GetObjectSelectedData(objectID);
    }
    // Unlike the variables, selected data gets no initial content.
    if (!selectedData) {
        selectedData = Make<SelectedDataHandler>();
    }
    return selectedData;
}

// Not a pure read: if the component has no store yet, asking for it makes one and sets its initial
// variables.
Ref<VariableHandler> ObjectVariablesComponent::Get(Ref<WorldObject> object) {
    auto component = ComponentOn(object, /*inChildren=*/false);
    return component ? component->GetHandler() : Ref<VariableHandler>();
}

Ref<VariableHandler> ObjectVariablesComponent::GetInChildren(Ref<WorldObject> object) {
    auto component = ComponentOn(object, /*inChildren=*/true);
    return component ? component->GetHandler() : Ref<VariableHandler>();
}

Ref<SelectedDataHandler> ObjectVariablesComponent::GetSelectedData(Ref<WorldObject> object) {
    auto component = ComponentOn(object, /*inChildren=*/false);
    return component ? component->SelectedData() : Ref<SelectedDataHandler>();
}

Ref<SelectedDataHandler> ObjectVariablesComponent::GetSelectedDataInChildren(Ref<WorldObject> object) {
    auto component = ComponentOn(object, /*inChildren=*/true);
    return component ? component->SelectedData() : Ref<SelectedDataHandler>();
}

Ref<ObjectVariablesComponent> ObjectVariableSetting::AddComponent(Ref<WorldObject> object) {
    auto component = object->GetComponent<ObjectVariablesComponent>();
    // The id counts only when both sides are shared. A local component with id "a" fits a local
    // setting with id "b", but a shared "a" doesn't fit a shared "b". The null test stands first
    // because the others read the component.
    const bool differs = !component || component->localVariables != isLocal ||
                         (!isLocal && !component->localVariables && component->objectID != objectVariablesID);
    if (differs) {
        component = object->AddComponent<ObjectVariablesComponent>();
        component->localVariables = isLocal;
        component->objectID = objectVariablesID;
    }
    // `HandlerExists` has to be asked before `GetHandler` makes the store. The setting's initial
    // variables then go in after any that the component sets itself; a store that already exists
    // keeps its values unless `alwaysInitialize` is on.
    if (alwaysInitialize || !component->HandlerExists()) {
        initialVariables->SetVariables(component->GetHandler());
    }
    return component;
}

Ref<VariableHandler> ObjectVariableSetting::GetHandler() {
    if (!IsLocal()) {
        return SharedStore(objectVariablesID, initialVariables, alwaysInitialize);
    }
    // No component holds this store, so each call makes a separate one, and the caller must keep
    // the Ref for its values to last.
    auto store = Make<VariableHandler>(false);
    initialVariables->SetVariables(store);
    return store;
}

Ref<SelectedDataHandler> ObjectVariableSetting::GetSelectedData() {
    // A local setting gives new selected data at each call; a shared one goes by its id.
    return IsLocal() ? Make<SelectedDataHandler>() : Scenes()->GetObjectSelectedData(objectVariablesID);
}

}  // namespace QarnFramework
