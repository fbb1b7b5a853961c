/*
 * Turns mixed lists of selected objects into lists of one kind, either by testing the object
 * itself or by following it to something it stands for, such as a combatant's scene object or a
 * battle action's shortcut. Most forms that return a list make an empty one and pass it to the
 * appending form, and the forms for a first match build the whole list and take its head. Results
 * keep the order of the data, and objects that yield nothing are left out, so positions in a
 * result do not line up with positions in the data.
 */
#include "framework/values/variables/selected_data_helper.h"

#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

namespace {

// The first kind that fits decides, even if it yields nothing: a scene object for which the
// component finds no store is not tried as a variable source afterwards.
Ref<VariableHandler> StoreOf(Ref<Managed> object) {
    if (auto store = As<VariableHandler>(object)) {
        return store;
    }
    if (auto sceneObject = As<WorldObject>(object)) {
        return ObjectVariablesComponent::GetInChildren(sceneObject);
    }
    if (auto source = As<IVariableSource>(object)) {
        return source->Variables();
    }
    if (auto action = As<BaseAction>(object)) {
        // The shortcut's variables come before the action's own. The action's are used only if the
        // shortcut is no variable source, not when a source returns an empty store reference.
        auto shortcut = As<IVariableSource>(action->Shortcut());
        return shortcut ? shortcut->Variables() : action->Variables();
    }
    return {};
}

Ref<WorldObject> SelectedSceneObject(Ref<Managed> object) {
    if (auto sceneObject = As<WorldObject>(object)) {
        return sceneObject;
    }
    // A combatant without a scene object gives an empty reference, which Collect then leaves out.
    auto combatant = As<Combatant>(object);
    return combatant ? combatant->Object()->WorldObject() : Ref<WorldObject>();
}

// The reverse of SelectedSceneObject: a combatant is taken as it is, and a scene object is asked
// for the combatant that belongs to it.
Ref<Combatant> CombatantOf(Ref<Managed> object) {
    if (auto combatant = As<Combatant>(object)) {
        return combatant;
    }
    auto sceneObject = As<WorldObject>(object);
    return sceneObject ? ComponentHelper::GetCombatant(sceneObject) : Ref<Combatant>();
}

/// Appends what each object yields, skipping none.
template <class T>
void Collect(const List<Ref<Managed>>& data, List<Ref<T>>& list, FunctionRef<Ref<T>(Ref<Managed>)> yield) {
    for (auto object : data) {
        // Null entries are dropped here, so the functions passed as `yield` may use their object
        // without a check, as GetClass does.
        if (object) {
            if (auto match = yield(object)) {
                // Duplicates stay: a combatant and its own scene object in the same data give that
                // scene object twice in GetWorldObjects.
                list.Add(match);
            }
        }
    }
}

}  // namespace

// Empty for anything but a battle action. The Get template in the header falls back on this when
// an object is not itself of the wanted type.
Ref<Managed> SelectedDataHelper::ShortcutOfAction(Ref<Managed> object) {
    auto action = As<BaseAction>(object);
    return action ? Ref<Managed>(As<Managed>(action->Shortcut())) : Ref<Managed>();
}

Ref<SelectedDataHandler> SelectedDataHelper::CreateSelectedData(const std::string& key, Ref<Managed> object) {
    // Uses the one-entry constructor, which leaves the map empty, and a shared list given as the
    // object is stored as its elements. Callers must be ready for an empty reference.
    return object ? Make<SelectedDataHandler>(key, object) : Ref<SelectedDataHandler>();
}

Ref<SelectedDataHandler> SelectedDataHelper::CreateSelectedData(const std::string& key,
                                                                const List<Ref<Managed>>& objects) {
    auto store = Make<SelectedDataHandler>();
    // Unlike the form for a single object this always gives a store. Even an empty list creates
    // the key, so ContainsKey is true and GetCount is 0.
    store->Change(key, objects, ListChangeType::Add);
    return store;
}

Ref<Managed> SelectedDataHelper::GetFirstClass(const List<Ref<Managed>>& data, const std::string& className) {
    auto found = GetClass(data, className);
    return found.IsEmpty() ? Ref<Managed>() : found.First();
}

List<Ref<Managed>> SelectedDataHelper::GetClass(const List<Ref<Managed>>& data, const std::string& className) {
    List<Ref<Managed>> list;
    GetClass(data, className, list);
    return list;
}

void SelectedDataHelper::GetClass(const List<Ref<Managed>>& data, const std::string& className,
                                  List<Ref<Managed>>& list) {
    const ClassInfo* type = ReflectionTypeHandler::GetType(className);
    // A name that resolves to no class adds nothing and leaves the caller's list as it was.
    if (!type) {
        return;
    }
    // Tests the object's own class; a battle action is not replaced by its shortcut here, as it is
    // in Get.
    Collect<Managed>(data, list,
                     [&](Ref<Managed> object) { return object->GetClassInfo().IsA(*type) ? object : Ref<Managed>(); });
}

// The first store found, not the store of the first object: if the first object has none, that of
// a later one is returned.
Ref<VariableHandler> SelectedDataHelper::GetFirstVariableHandler(const List<Ref<Managed>>& data) {
    auto stores = GetVariableHandlers(data);
    return stores.IsEmpty() ? Ref<VariableHandler>() : stores.First();
}

List<Ref<VariableHandler>> SelectedDataHelper::GetVariableHandlers(const List<Ref<Managed>>& data) {
    List<Ref<VariableHandler>> list;
    GetVariableHandlers(data, list);
    return list;
}

void SelectedDataHelper::GetVariableHandlers(const List<Ref<Managed>>& data, List<Ref<VariableHandler>>& list) {
    // What lands in the list are the stores themselves, so a change made through one reaches the
    // object that owns it, and objects that share a store add it once each.
    Collect<VariableHandler>(data, list, [](Ref<Managed> object) { return StoreOf(object); });
}

List<Ref<WorldObject>> SelectedDataHelper::GetWorldObjects(const List<Ref<Managed>>& data) {
    List<Ref<WorldObject>> list;
    GetWorldObjects(data, list);
    return list;
}

void SelectedDataHelper::GetWorldObjects(const List<Ref<Managed>>& data, List<Ref<WorldObject>>& list) {
    Collect<WorldObject>(data, list, [](Ref<Managed> object) { return SelectedSceneObject(object); });
}

// Builds the full list even though one entry is wanted, so each object in the data is resolved;
// for scene objects that means a component lookup.
Ref<Combatant> SelectedDataHelper::GetFirstCombatant(const List<Ref<Managed>>& data) {
    auto combatants = GetCombatants(data);
    return combatants.IsEmpty() ? Ref<Combatant>() : combatants.First();
}

List<Ref<Combatant>> SelectedDataHelper::GetCombatants(const List<Ref<Managed>>& data) {
    List<Ref<Combatant>> list;
    GetCombatants(data, list);
    return list;
}

void SelectedDataHelper::GetCombatants(const List<Ref<Managed>>& data, List<Ref<Combatant>>& list) {
    Collect<Combatant>(data, list, [](Ref<Managed> object) { return CombatantOf(object); });
}

// The shortcut, ability and item forms go through the Get template, so a battle action in the data
// counts as the shortcut it uses.
Ref<IShortcut> SelectedDataHelper::GetFirstShortcut(const List<Ref<Managed>>& data) {
    return GetFirst<IShortcut>(data);
}

List<Ref<IShortcut>> SelectedDataHelper::GetShortcuts(const List<Ref<Managed>>& data) {
    return Get<IShortcut>(data);
}

void SelectedDataHelper::GetShortcuts(const List<Ref<Managed>>& data, List<Ref<IShortcut>>& list) {
    Get<IShortcut>(data, list);
}

List<Ref<AbilityShortcut>> SelectedDataHelper::GetAbilities(const List<Ref<Managed>>& data) {
    return Get<AbilityShortcut>(data);
}

// An action whose shortcut is of another kind, such as an item, adds nothing here.
void SelectedDataHelper::GetAbilities(const List<Ref<Managed>>& data, List<Ref<AbilityShortcut>>& list) {
    Get<AbilityShortcut>(data, list);
}

Ref<EquipShortcut> SelectedDataHelper::GetFirstEquipment(const List<Ref<Managed>>& data) {
    auto equipment = GetEquipment(data);
    return equipment.IsEmpty() ? Ref<EquipShortcut>() : equipment.First();
}

List<Ref<EquipShortcut>> SelectedDataHelper::GetEquipment(const List<Ref<Managed>>& data) {
    List<Ref<EquipShortcut>> list;
    GetEquipment(data, list);
    return list;
}

// Appends only objects that are themselves an EquipShortcut, which is why this does not call Get
// as its neighbours do.
void SelectedDataHelper::GetEquipment(const List<Ref<Managed>>& data, List<Ref<EquipShortcut>>& list) {
    // Battle actions are not looked through here.
    Collect<EquipShortcut>(data, list, [](Ref<Managed> object) { return As<EquipShortcut>(object); });
}

List<Ref<ItemShortcut>> SelectedDataHelper::GetItems(const List<Ref<Managed>>& data) {
    return Get<ItemShortcut>(data);
}

// Appends to `list` without clearing it, so several sets of data can be gathered into one list by
// repeated calls.
void SelectedDataHelper::GetItems(const List<Ref<Managed>>& data, List<Ref<ItemShortcut>>& list) {
    Get<ItemShortcut>(data, list);
}

}  // namespace QarnFramework
