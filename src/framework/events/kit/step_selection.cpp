/*
 * Turns a step's selection settings into lists of combatants, objects, inventories, shortcuts or
 * stored entries. Each helper passes the setting through OrDefault before asking it to resolve
 * against the running event, and the inventory and shortcut helpers build on the plainer ones.
 */
#include "framework/events/kit/step_selection.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

List<Ref<Combatant>> SelectedCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    return OrDefault(selection)->GetCombatant(event);
}

List<Ref<Combatant>> SelectedCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection, bool wholeGroup,
                                        bool onlyBattle) {
    auto selected = SelectedCombatants(event, selection);
    // Without wholeGroup the selection is returned as it is, and onlyBattle has no effect.
    if (!wholeGroup) {
        return selected;
    }
    List<Ref<Combatant>> members;
    for (auto combatant : selected) {
        auto group = combatant->Group();
        members.AddRange(onlyBattle ? group->GetBattle() : group->GetGroup());
    }
    return members;
}

List<Ref<WorldObject>> SelectedObjects(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    return OrDefault(selection)->GetObject(event);
}

// Lists each inventory once, in the order first met, so combatants that share one don't cause it
// to be handled twice. If A and B share an inventory and C has its own, the result holds two.
// Empty combatants and those without an inventory are passed over.
List<Ref<Inventory>> SelectedInventories(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<Inventory>> inventories;
    for (auto combatant : SelectedCombatants(event, selection)) {
        auto inventory = combatant ? combatant->Inventory() : nullptr;
        if (inventory && !inventories.Contains(inventory)) {
            inventories.Add(inventory);
        }
    }
    return inventories;
}

List<Ref<Managed>> SelectedEntries(Ref<BaseEvent> event, Ref<EventSelectedData> list) {
    return OrDefault(list)->GetSelectedData(event);
}

List<Ref<IShortcut>> SelectedShortcuts(Ref<BaseEvent> event, Ref<EventSelectedData> list) {
    return SelectedDataHelper::GetShortcuts(SelectedEntries(event, list));
}

// Keeps the entries of each store apart instead of merging them into one list.
List<List<Ref<Managed>>> SelectedEntriesByStore(Ref<BaseEvent> event, Ref<EventSelectedData> list) {
    auto target = OrDefault(list);
    // Worked out once, so all stores are read under the same key.
    const auto key = target->key->GetValue(event);
    List<List<Ref<Managed>>> lists;
    for (auto store : target->Get(event)) {
        // An empty store adds no list, so a position in the result need not match the store's
        // position in the selection.
        if (store) {
            List<Ref<Managed>> entries;
            store->Get(key, entries);
            lists.Add(std::move(entries));
        }
    }
    return lists;
}

}  // namespace QarnFramework::Events::Steps
