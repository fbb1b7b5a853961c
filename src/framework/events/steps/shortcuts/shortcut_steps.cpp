/*
 * Changes, tests and rearranges shortcut slots for the combatants that `SelectedCombatants` yields
 * for `usedObject`. The change and check steps have two modes: with `useSelectedData` they look up
 * one shortcut through `FirstSelectedShortcut` and pair it with `slot`, otherwise they rely on the
 * assignments in `shortcut`. The other two steps work on whole shortcut lists, either the
 * combatant's own or its group's. Each `SetData` calls its base first and upgrades afterwards,
 * while the work itself is done in `Apply` or `Holds`.
 */
#include "framework/events/steps/shortcuts/shortcut_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeShortcutStep, InstantStep) {
    QARN_STORED(usedObject, useSelectedData, selectedData, slot, shortcut);
    QARN_MEANS(usedObject, "The combatants whose shortcut slots change.");
    QARN_MEANS(
        useSelectedData,
        "Puts the first shortcut held in `selectedData` into `slot`, in place of the assignments of `shortcut`.");
    QARN_MEANS(selectedData,
               "With `useSelectedData`, the selected data whose first shortcut (or first battle action's) is used; "
               "with none, the slot is emptied.");
    QARN_MEANS(
        slot,
        "With `useSelectedData`, the shortcut slot filled: which list and which place, of the combatant or its group.");
    QARN_MEANS(
        shortcut,
        "Without `useSelectedData`, the assignments made, each putting an ability, item or the like into a slot.");
}

QARN_CLASS(CheckShortcutStep, ConditionStep) {
    QARN_STORED(usedObject, useSelectedData, selectedData, slot, shortcut);
    QARN_MEANS(usedObject, "The combatants tested; `next` follows when any of them passes.");
    QARN_MEANS(useSelectedData,
               "Tests that `slot` holds the first shortcut of `selectedData`, in place of `shortcut`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose first shortcut the slot must hold.");
    QARN_MEANS(slot, "With `useSelectedData`, the shortcut slot tested.");
    QARN_MEANS(shortcut, "Without `useSelectedData`, the slot and what it must hold.");
}

QARN_CLASS(ChangeShortcutListStep, InstantStep) {
    QARN_STORED(usedObject, isGroupShortcut, change, index, loop);
    QARN_MEANS(usedObject, "The combatants whose current shortcut list changes.");
    QARN_MEANS(isGroupShortcut,
               "Changes the list of the combatant's group's shortcuts, in place of the combatant's own.");
    QARN_MEANS(change, "Goes to the next list, the previous one, or the list at `index`.");
    QARN_MEANS(index, "With the Defined Index `change`, the index of the list, cut to a whole number.");
    QARN_MEANS(loop, "Going past the last list starts again at the first, and before the first at the last.");
}

QARN_CLASS(AutoArrangeShortcutsStep, InstantStep) {
    QARN_STORED(usedObject, groupShortcuts);
    QARN_MEANS(usedObject, "The combatants whose shortcut slots are arranged anew, as the shortcut settings say.");
    QARN_MEANS(groupShortcuts, "Arranges the group's shortcut slots, in place of the combatant's own.");
}

namespace {

/// The first shortcut, or that of the first battle action, that a store of the selected data holds.
Ref<IShortcut> FirstSelectedShortcut(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData) {
    // Null is an ordinary state here, as the steps create no `selectedData` by default, and it
    // gives the same result as stores without a shortcut.
    if (!selectedData) {
        return nullptr;
    }
    // The stores are tried in order, and the first that yields a shortcut ends the search. With
    // three stores, the first null and the second without a shortcut, the result comes from the
    // third.
    for (auto store : selectedData->Get(event)) {
        if (!store) {
            continue;
        }
        List<Ref<Managed>> held;
        store->Get(selectedData->key->GetValue(event), held);
        if (auto shortcut = SelectedDataHelper::GetFirstShortcut(held)) {
            return shortcut;
        }
    }
    return nullptr;
}

// Takes both settings by reference so that the upgrade helpers work on the step's own fields.
// `useSelectedData` is a plain copy, so the caller must have loaded its data before this call; the
// selected-data key is left alone in the mode that does not use it.
void UpgradeShortcutStep(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, bool useSelectedData,
                         Ref<EventSelectedData>& selectedData) {
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

}  // namespace

void ChangeShortcutStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeShortcutStep(data, usedObject, useSelectedData, selectedData);
}

void ChangeShortcutStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    if (!useSelectedData) {
        for (auto combatant : combatants) {
            // One combatant gets the whole list, in order, before the next one's turn: two
            // combatants and three assignments make six `Assign` calls. An empty list changes
            // nothing.
            for (auto assignment : shortcut) {
                assignment->Assign(combatant);
            }
        }
        return;
    }
    // Looked up once before the loop, so the combatants all receive the same shortcut. A null
    // result is passed on and not skipped, because that is how the slot gets emptied.
    auto found = FirstSelectedShortcut(event, selectedData);
    auto named = OrDefault(slot);
    for (auto combatant : combatants) {
        named->SetShortcut(combatant, found);
    }
}

void CheckShortcutStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeShortcutStep(data, usedObject, useSelectedData, selectedData);
}

bool CheckShortcutStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    if (!useSelectedData) {
        // One passing combatant is enough, and with no combatants selected the test fails.
        return combatants.Any([&](const Ref<Combatant>& combatant) { return shortcut->Check(combatant); });
    }
    // A null result does not end the test early; `IsShortcut` decides whether the slot matches it.
    auto found = FirstSelectedShortcut(event, selectedData);
    auto named = OrDefault(slot);
    return combatants.Any([&](const Ref<Combatant>& combatant) { return named->IsShortcut(combatant, found); });
}

void ChangeShortcutListStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // There is no selected data in this step, so `UpgradeShortcutStep` is not needed and only the
    // actor setting is upgraded.
    UpgradeActorID(data, usedObject);
}

void ChangeShortcutListStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // The parameter is `auto` so that one switch serves both the group's shortcuts and the
        // combatant's, which need not share a type as long as both offer `ChangeList` and
        // `SetList`.
        auto changeList = [&](auto lists) {
            switch (change) {
                case ShortcutListChange::Next:
                    lists->ChangeList(1, loop);
                    break;
                case ShortcutListChange::Previous:
                    lists->ChangeList(-1, loop);
                    break;
                case ShortcutListChange::DefinedIndex:
                    // `index` may be unset, which selects list 0. A value of 2.7 is cut to 2, and
                    // `loop` plays no part in this case.
                    lists->SetList(index ? ToInt(index->GetValue(event)) : 0);
                    break;
            }
        };
        if (isGroupShortcut) {
            changeList(combatant->Group()->Shortcuts());
        } else {
            changeList(combatant->Shortcuts());
        }
    }
}

void AutoArrangeShortcutsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void AutoArrangeShortcutsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // The group is fetched only in group mode; otherwise `Group()` is not called at all.
        if (groupShortcuts) {
            combatant->Group()->Shortcuts()->AutoArrange();
        } else {
            combatant->Shortcuts()->AutoArrange();
        }
    }
}

}  // namespace QarnFramework::Events::Steps
