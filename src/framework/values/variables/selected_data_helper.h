/*
 * Offers typed views of selected data, which is stored as lists of mixed objects. The templates
 * filter by a C++ type known at compile time, the class forms by a name looked up at run time, and
 * the others follow objects to related ones such as their variables or combatant. The class has no
 * state besides a constant key, so calls do not depend on each other.
 */
#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Picks the objects of one kind out of selected data. The forms that take a second list append to it.
class SelectedDataHelper {
public:
    /// The key of the shortcut or battle action in use.
    static inline const std::string Action = "action";

    /// Nothing for no object.
    static Ref<SelectedDataHandler> CreateSelectedData(const std::string& key, Ref<Managed> object);
    // Gives a store for an empty list too, holding the key with no objects.
    static Ref<SelectedDataHandler> CreateSelectedData(const std::string& key, const List<Ref<Managed>>& objects);

    /// The objects that are a `T`; a battle action stands for its shortcut.
    template <typename T>
    static void Get(const List<Ref<Managed>>& data, List<Ref<T>>& list) {
        for (auto object : data) {
            // The object itself is tried first, so an action that is already a `T` is added as
            // itself and its shortcut is not looked at. One object adds at most one entry.
            if (auto match = Is<T>(object) ? As<T>(object) : As<T>(ShortcutOfAction(object))) {
                list.Add(match);
            }
        }
    }
    template <typename T>
    static List<Ref<T>> Get(const List<Ref<Managed>>& data) {
        List<Ref<T>> list;
        Get<T>(data, list);
        return list;
    }
    template <typename T>
    static Ref<T> GetFirst(const List<Ref<Managed>>& data) {
        // Filters all the data before taking the head, so in a loop it is cheaper to call Get once
        // and keep the list.
        auto list = Get<T>(data);
        return list.IsEmpty() ? Ref<T>() : list.First();
    }

    // An empty reference means either that nothing matched or that the class name is unknown; the
    // two cannot be told apart.
    static Ref<Managed> GetFirstClass(const List<Ref<Managed>>& data, const std::string& className);
    static List<Ref<Managed>> GetClass(const List<Ref<Managed>>& data, const std::string& className);
    static void GetClass(const List<Ref<Managed>>& data, const std::string& className, List<Ref<Managed>>& list);
    // An object counts if it is a store or leads to one, as a scene object, a variable source or a
    // battle action can.
    static Ref<VariableHandler> GetFirstVariableHandler(const List<Ref<Managed>>& data);
    static List<Ref<VariableHandler>> GetVariableHandlers(const List<Ref<Managed>>& data);
    static void GetVariableHandlers(const List<Ref<Managed>>& data, List<Ref<VariableHandler>>& list);
    static List<Ref<WorldObject>> GetWorldObjects(const List<Ref<Managed>>& data);
    static void GetWorldObjects(const List<Ref<Managed>>& data, List<Ref<WorldObject>>& list);
    // Accepts combatants and scene objects alike; a battle action in the data does not lead to its
    // user.
    static Ref<Combatant> GetFirstCombatant(const List<Ref<Managed>>& data);
    static List<Ref<Combatant>> GetCombatants(const List<Ref<Managed>>& data);
    static void GetCombatants(const List<Ref<Managed>>& data, List<Ref<Combatant>>& list);
    static Ref<IShortcut> GetFirstShortcut(const List<Ref<Managed>>& data);
    static List<Ref<IShortcut>> GetShortcuts(const List<Ref<Managed>>& data);
    static void GetShortcuts(const List<Ref<Managed>>& data, List<Ref<IShortcut>>& list);
    static List<Ref<AbilityShortcut>> GetAbilities(const List<Ref<Managed>>& data);
    static void GetAbilities(const List<Ref<Managed>>& data, List<Ref<AbilityShortcut>>& list);
    // An action whose shortcut is an EquipShortcut gives nothing here, though Get with that type
    // would return the shortcut.
    static Ref<EquipShortcut> GetFirstEquipment(const List<Ref<Managed>>& data);
    static List<Ref<EquipShortcut>> GetEquipment(const List<Ref<Managed>>& data);
    static void GetEquipment(const List<Ref<Managed>>& data, List<Ref<EquipShortcut>>& list);
    static List<Ref<ItemShortcut>> GetItems(const List<Ref<Managed>>& data);
    static void GetItems(const List<Ref<Managed>>& data, List<Ref<ItemShortcut>>& list);

private:
    // Gives an empty reference for objects that are not battle actions, which the Get template
    // passes on to its cast.
    static Ref<Managed> ShortcutOfAction(Ref<Managed> object);
};

}  // namespace QarnFramework
