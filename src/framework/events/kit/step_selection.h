#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework::Events::Steps {

/// The combatants of a selection. A selection that the data lacks counts as the default one.
List<Ref<Combatant>> SelectedCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection);
/// The same, or with `wholeGroup` the members of each one's group, as often as the group was selected.
List<Ref<Combatant>> SelectedCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection, bool wholeGroup,
                                        bool onlyBattle);
List<Ref<WorldObject>> SelectedObjects(Ref<BaseEvent> event, Ref<EventObjectSetting> selection);
/// The inventories of the selected combatants, each once, in the order of their first owner.
List<Ref<Inventory>> SelectedInventories(Ref<BaseEvent> event, Ref<EventObjectSetting> selection);
/// The entries of a selected-data list over all stores of its origin.
List<Ref<Managed>> SelectedEntries(Ref<BaseEvent> event, Ref<EventSelectedData> list);
/// The shortcuts among those entries, and those of the battle actions among them.
List<Ref<IShortcut>> SelectedShortcuts(Ref<BaseEvent> event, Ref<EventSelectedData> list);
/// The entries of a selected-data list store by store, leaving out the stores that are missing.
List<List<Ref<Managed>>> SelectedEntriesByStore(Ref<BaseEvent> event, Ref<EventSelectedData> list);

/// Tests the items in order and stops as soon as `needed` is decided. No items give `whenEmpty`.
template <class T, class Test>
bool Satisfies(Needed needed, const List<T>& items, bool whenEmpty, Test test) {
    if (items.IsEmpty()) {
        return whenEmpty;
    }
    return needed == Needed::One ? items.Any(test) : items.All(test);
}

}  // namespace QarnFramework::Events::Steps
