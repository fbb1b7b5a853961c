/*
 * Carries out the event steps that change or test the inventories of combatants. Each step first
 * resolves its object setting into combatants, inventories or scene objects when it runs, then
 * works through that list. Steps that change something do so in Apply, tests answer through Holds,
 * and the fork picks an exit in Execute and finishes the step itself. What is added, removed,
 * dropped or tested comes from the `item` entries or, in some steps, from shortcuts in selected
 * data, which then replace the entries entirely. The currency steps work with the inventories'
 * money, and converting it relies on exchange rates kept by the game handler.
 */
#include "framework/events/steps/inventory/inventory_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AddToInventoryStep, InstantStep) {
    QARN_STORED(usedObject, showNotification, showConsole, useSelectedData, selectedData, item);
    QARN_MEANS(usedObject, "The combatants whose inventories get the things; a shared inventory gets them once.");
    QARN_MEANS(showNotification, "Shows the notification of what was added.");
    QARN_MEANS(showConsole, "Writes what was added into the console.");
    QARN_MEANS(useSelectedData, "Adds the things held in `selectedData`, in place of `item`.");
    QARN_MEANS(selectedData,
               "With `useSelectedData`, the selected data whose items, equipment, money and the like are added.");
    QARN_MEANS(item, "Without `useSelectedData`, what is added, each entry with its quantity and chance.");
}

QARN_CLASS(RemoveFromInventoryStep, InstantStep) {
    QARN_STORED(usedObject, drop, showNotification, showConsole, useSelectedData, selectedData, item);
    QARN_MEANS(usedObject, "The combatants whose inventories lose the things; a shared inventory loses them once.");
    QARN_MEANS(drop,
               "Drops what is removed into the scene where the combatant stands; a combatant without a scene object "
               "only loses it.");
    QARN_MEANS(showNotification, "Shows the notification of what was removed.");
    QARN_MEANS(showConsole, "Writes what was removed into the console.");
    QARN_MEANS(useSelectedData, "Removes the things held in `selectedData`, in place of `item`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose things are removed.");
    QARN_MEANS(item, "Without `useSelectedData`, what is removed, each entry with its quantity and chance.");
}

QARN_CLASS(DropItemsStep, InstantStep) {
    QARN_STORED(onObject, center, despawn, despawnTime, item);
    QARN_MEANS(onObject, "The objects at which the things are dropped, into the scene.");
    QARN_MEANS(center, "Drops them once at the centre of the objects, in place of at each object.");
    QARN_MEANS(despawn, "The dropped things go again after `despawnTime` seconds.");
    QARN_MEANS(despawnTime, "With `despawn`, the seconds until the dropped things go.");
    QARN_MEANS(item, "What is dropped, each entry with its quantity and chance.");
}

QARN_CLASS(HasInInventoryStep, ConditionStep) {
    QARN_STORED(usedObject, useSelectedData, selectedData, item);
    QARN_MEANS(usedObject, "The combatants tested; every one must hold all of it, and with none found the test fails.");
    QARN_MEANS(useSelectedData, "Tests for the things held in `selectedData`, in place of `item`.");
    QARN_MEANS(selectedData,
               "With `useSelectedData`, the selected data whose things must be held; with none there the test fails.");
    QARN_MEANS(item,
               "Without `useSelectedData`, what must be held, each entry with its quantity; an entry whose chance "
               "fails is not tested.");
}

// Each entry of `item` carries its own `next`, so the step has one exit for each entry besides the
// inherited `next`, which is taken when nothing is held.
QARN_CLASS(HasInInventoryForkStep, ForkStep) {
    QARN_STORED(usedObject, item);
    QARN_MEANS(usedObject, "The combatants tested in turn; the first that holds an entry decides.");
    QARN_MEANS(item,
               "The entries tested in order, each with its own exit; the first held (whose chance passes) is followed, "
               "else `next`.");
}

// valueCheck is read for the three space types only; the empty and full tests ignore it.
QARN_CLASS(IsInventoryFullStep, ConditionStep) {
    QARN_STORED(type, valueCheck, needed, useObject);
    QARN_MEANS(type,
               "What is tested: that the inventory is empty, is full, or how much space is taken, there is in all, or "
               "is left.");
    QARN_MEANS(valueCheck, "With a space `type`, how the space is compared, and with what.");
    QARN_MEANS(needed, "Whether one inventory or every inventory must pass; with none found the test fails.");
    QARN_MEANS(useObject, "The combatants whose inventories are tested, each shared inventory once.");
}

QARN_CLASS(IsCastingItemStep, ConditionStep) {
    QARN_STORED(checkScope);
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(needed, onObject);
    QARN_MEANS(checkScope,
               "Which cast passes: that of `itemID`, any of the type `itemTypeID` or of that root type, or any item.");
    QARN_MEANS(itemID, "With the Single `checkScope`, the item that must be cast.");
    QARN_MEANS(itemTypeID, "With a type `checkScope`, the item type the cast item must have.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must be casting; with none found the test fails.");
    QARN_MEANS(onObject, "The combatants tested for casting an item.");
}

QARN_CLASS(ClearInventoryStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants whose inventories are emptied.");
}

QARN_CLASS(RemoveItemTypeStep, InstantStep) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::ItemType));
    QARN_STORED(removeSubTypes, showNotification, showConsole, removeMoney, removeItems, removeWeapons, removeArmors,
                useObject);
    QARN_MEANS(typeID, "The item type whose things are removed.");
    QARN_MEANS(removeSubTypes, "The things of the type's sub-types go too.");
    QARN_MEANS(showNotification, "Shows the notification of what was removed.");
    QARN_MEANS(showConsole, "Writes what was removed into the console.");
    QARN_MEANS(removeMoney, "Removes the currencies of the type.");
    QARN_MEANS(removeItems, "Removes the items of the type.");
    QARN_MEANS(removeWeapons, "Removes the weapons of the type.");
    QARN_MEANS(removeArmors, "Removes the armour of the type.");
    QARN_MEANS(useObject, "The combatants whose inventories lose the things, each shared inventory once.");
}

QARN_CLASS(SetInventoryMoneyStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    QARN_STORED(amount, showNotification, showConsole);
    QARN_MEANS(usedObject, "The combatants whose inventories' money is set, each shared inventory once.");
    QARN_MEANS(currencyID, "The currency set.");
    QARN_MEANS(amount, "The amount of the currency the inventory holds from now on.");
    QARN_MEANS(showNotification, "Shows the notification of the change.");
    QARN_MEANS(showConsole, "Writes the change into the console.");
}

// `amount` is an upper bound and not a requirement: an inventory holding less still takes part
// with what it has.
QARN_CLASS(ExchangeInventoryMoneyStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(fromCurrencyID, Id(QarnDataType::Currency));
    QARN_STORED(all, amount);
    QARN_STORED_WITH(toCurrencyID, Id(QarnDataType::Currency));
    QARN_STORED(showNotification, showConsole);
    QARN_MEANS(usedObject, "The combatants whose inventories exchange money, each shared inventory once.");
    QARN_MEANS(fromCurrencyID, "The currency paid; the same currency as `toCurrencyID` exchanges nothing.");
    QARN_MEANS(all, "Exchanges all of `fromCurrencyID` the inventory holds.");
    QARN_MEANS(amount, "Without `all`, how much is exchanged; an inventory that holds less exchanges all it has.");
    QARN_MEANS(toCurrencyID, "The currency got, at the game's exchange rates.");
    QARN_MEANS(showNotification, "Shows the notifications of the money paid and got.");
    QARN_MEANS(showConsole, "Writes the exchange into the console.");
}

QARN_CLASS(CapMoneyQuantityLimitStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants whose inventories' money is cut down to each currency's limit.");
}

QARN_CLASS(SetExchangeRateStep, InstantStep) {
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    QARN_STORED(exchangeRate);
    QARN_MEANS(currencyID, "The currency whose exchange rate is set for the rest of the game.");
    QARN_MEANS(exchangeRate, "The currency's new exchange rate.");
}

// The base call must come first, because it loads useSelectedData, which decides below whether the
// selected key is upgraded too. The other SetData methods here keep the same order.
void AddToInventoryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void RemoveFromInventoryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void HasInInventoryStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

// There is no selected data to upgrade here, as the fork tests `item` entries only.
void HasInInventoryForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ClearInventoryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void SetInventoryMoneyStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ExchangeInventoryMoneyStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

// Index 0 names the exit for a passed test and 1 the one for a failed test; other indices have no
// name.
std::string IsCastingItemStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Casting";
        case 1:
            return "Not Casting";
        default:
            return {};
    }
}

// Adding, removing and dropping

void AddToInventoryStep::Apply(Ref<BaseEvent> event) {
    if (useSelectedData) {
        // The selection is resolved once, before the loop, so each inventory gets the same
        // shortcuts. With none selected the step changes nothing and does not fall back on `item`.
        const auto shortcuts = SelectedShortcuts(event, selectedData);
        if (shortcuts.IsEmpty()) {
            return;
        }
        for (auto inventory : SelectedInventories(event, usedObject)) {
            inventory->Add(shortcuts, showNotification, showConsole);
        }
        return;
    }
    for (auto inventory : SelectedInventories(event, usedObject)) {
        // The chance is left to each Add call, so it applies separately for each entry and
        // inventory. Two inventories and three entries make six calls, and one inventory may get
        // an entry that the other does not.
        for (auto entry : item) {
            entry->Add(event, inventory, /*useChance=*/true, showNotification, showConsole);
        }
    }
}

void RemoveFromInventoryStep::Apply(Ref<BaseEvent> event) {
    // Without useSelectedData the list stays empty and unused, which is why the check below tests
    // the flag as well: an empty list ends the step only when the shortcuts were asked for.
    const auto shortcuts = useSelectedData ? SelectedShortcuts(event, selectedData) : List<Ref<IShortcut>>{};
    if (useSelectedData && shortcuts.IsEmpty()) {
        return;
    }
    // The loop goes over combatants and not inventories, since dropping depends on who stands in
    // the scene. Shared inventories must therefore be filtered out here: if two combatants share
    // one, the first handles it and also decides whether its things are dropped, and the second is
    // skipped.
    List<Ref<Inventory>> handled;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto inventory = combatant ? combatant->Inventory() : nullptr;
        if (!inventory || handled.Contains(inventory)) {
            continue;
        }
        handled.Add(inventory);
        // Only a combatant that stands in the scene has somewhere to drop things.
        const bool dropping = drop && combatant->WorldObject();
        // The shortcuts are handed over as one list in a single call, while the entries below go
        // one by one, each with its own chance.
        if (useSelectedData) {
            dropping ? inventory->Drop(shortcuts, showNotification, showConsole)
                     : inventory->Remove(shortcuts, showNotification, showConsole);
            continue;
        }
        for (auto entry : item) {
            dropping ? entry->Drop(event, inventory, /*useChance=*/true, showNotification, showConsole)
                     : entry->Remove(event, inventory, /*useChance=*/true, showNotification, showConsole);
        }
    }
}

void DropItemsStep::Apply(Ref<BaseEvent> event) {
    const auto objects = SelectedObjects(event, onObject);
    // The time is evaluated once for the whole step, so things dropped at different objects get
    // the same value. With despawn off, -1 is passed in place of a time and despawnTime is not
    // read.
    const float despawnAfter = despawn ? despawnTime->GetValue(event) : -1.0F;
    // The inventory settings decide whether dropped things take over the rotation of the object or
    // centre; otherwise a default Vector3 is passed.
    const bool useRotation = Qarn::InventorySettings()->dropUseRotation;
    if (center) {
        // No objects have no centre, so nothing is dropped. Without `center` the loop below simply
        // has nothing to go over.
        if (objects.IsEmpty()) {
            return;
        }
        Vector3 position;
        Vector3 rotation;
        TransformHelper::GetCenterPosRot(objects, position, rotation);
        DropAll(event, position, useRotation ? rotation : Vector3(), despawnAfter);
        return;
    }
    for (auto object : objects) {
        // The selection may contain null objects, which have no transform to read and are passed
        // over.
        if (object) {
            auto transform = object->GetTransform();
            DropAll(event, transform->Position(), useRotation ? transform->EulerAngles() : Vector3(), despawnAfter);
        }
    }
}

// Drops each entry once per call, with the chance applied anew. Three objects and two entries give
// up to six drops, but with `center` it is two at most.
void DropItemsStep::DropAll(Ref<BaseEvent> event, Vector3 position, Vector3 rotation, float despawnAfter) {
    for (auto entry : item) {
        entry->Drop(event, /*useChance=*/true, position, rotation, despawnAfter);
    }
}

// Testing

bool HasInInventoryStep::Holds(Ref<BaseEvent> event) {
    // Null combatants go before the emptiness checks below, so a selection of nothing but nulls
    // fails like an empty one, and the lambdas can use each combatant without testing it.
    const auto combatants = SelectedCombatants(event, usedObject).Filter([](const Ref<Combatant>& c) { return !!c; });
    if (useSelectedData) {
        const auto shortcuts = SelectedShortcuts(event, selectedData);
        // Both lists must have something in them: without these checks, having nothing to look for
        // or nobody to ask could count as success.
        return !shortcuts.IsEmpty() && !combatants.IsEmpty() &&
               combatants.All([&](const Ref<Combatant>& c) { return c->Inventory()->Has(shortcuts); });
    }
    // An entry whose chance fails is not tested, and cannot make the check fail.
    return !combatants.IsEmpty() && combatants.All([&](const Ref<Combatant>& c) {
        // The chance is asked again for each combatant, before the inventory is looked at. If the
        // first of two entries passes its chance and the second does not, that combatant needs to
        // hold only the first.
        return item.All([&](const Ref<EventItemGain>& entry) {
            return !entry->CheckChance(event) || entry->Has(event, c->Inventory());
        });
    });
}

// Combatants are the outer loop, so their order outranks that of the entries. If the first
// combatant holds only the second entry and the second combatant holds the first entry, the exit
// of the second entry is taken, provided its chance passes.
void HasInInventoryForkStep::Execute(Ref<BaseEvent> event) {
    int exit = next;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        // The chance comes before the inventory test and is asked again for each combatant, so an
        // entry that was passed over for one can still decide for the next.
        auto held = item.Find([&](const Ref<EventItemGain>& entry) {
            return entry->CheckChance(event) && entry->Has(event, combatant->Inventory());
        });
        if (held) {
            exit = held->next;
            break;
        }
    }
    event->StepFinished(exit);
}

int HasInInventoryForkStep::BranchCount() {
    return item.Count();
}

// Returns a reference into the entry, so that a caller can rewire the exit in place. The index is
// not checked here and must lie between 0 and BranchCount() - 1; BranchText needs the same.
int& HasInInventoryForkStep::BranchExit(int branch) {
    return item[branch]->next;
}

std::string HasInInventoryForkStep::BranchText(int branch) {
    return item[branch]->GetInfoText();
}

bool IsInventoryFullStep::Holds(Ref<BaseEvent> event) {
    const auto inventories = SelectedInventories(event, useObject);
    // `needed` decides whether one inventory or all of them must pass, and whenEmpty makes the
    // test fail when no inventory was found.
    return Satisfies(needed, inventories, /*whenEmpty=*/false,
                     [&](const Ref<Inventory>& inventory) { return Passes(event, inventory); });
}

bool IsInventoryFullStep::Passes(Ref<BaseEvent> event, Ref<Inventory> inventory) {
    switch (type) {
        case InventorySpaceCheckType::IsEmpty:
            return inventory->IsEmpty();
        case InventorySpaceCheckType::IsFull:
            return inventory->Full();
        case InventorySpaceCheckType::OccupiedSpace:
            // Space() is the space taken, not the space left. OrDefault supplies a check when
            // valueCheck was never set.
            return OrDefault(valueCheck)->Check(inventory->Space(), event);
        case InventorySpaceCheckType::TotalSpace:
            return OrDefault(valueCheck)->Check(inventory->TotalSpace(), event);
        case InventorySpaceCheckType::RemainingSpace:
            // The space left is worked out from the other two: with 20 in all and 15 taken,
            // valueCheck compares 5.
            return OrDefault(valueCheck)->Check(inventory->TotalSpace() - inventory->Space(), event);
    }
    // Reached only when `type` holds a number outside the enum, for instance from stored data; the
    // test then fails.
    return false;
}

bool IsCastingItemStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, onObject);
    // A null combatant counts as not casting and is not dropped from the list, unlike in
    // HasInInventoryStep.
    return Satisfies(needed, combatants, /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) { return combatant && IsCasting(combatant); });
}

bool IsCastingItemStep::IsCasting(Ref<Combatant> combatant) {
    // Ends in null when the combatant casts nothing or something other than an item, and both then
    // count as not casting. The scope is compared only once there is an item to take the ids from.
    auto action = As<ItemAction>(combatant->Actions()->GetCastingAction());
    auto cast = action ? action->Item() : nullptr;
    return cast && IsInScope(UseBlockType::Item, checkScope, cast->ID(), cast->TypeID(), itemID, itemTypeID);
}

// Clearing and money

void ClearInventoryStep::Apply(Ref<BaseEvent> event) {
    // Goes over combatants without filtering shared inventories. A second combatant with the same
    // one clears it again, which finds nothing left to remove.
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (auto inventory = combatant ? combatant->Inventory() : nullptr) {
            inventory->Clear();
        }
    }
}

void RemoveItemTypeStep::Apply(Ref<BaseEvent> event) {
    for (auto inventory : SelectedInventories(event, useObject)) {
        // The access handler does the whole removal. Its seven bool arguments are told apart by
        // position alone, so a swapped pair would still compile and remove or show the wrong
        // things.
        Qarn::Access()->Inventory()->RemoveItemType(inventory, typeID, removeSubTypes, removeMoney, removeItems,
                                                    removeWeapons, removeArmors, showNotification, showConsole);
    }
}

void SetInventoryMoneyStep::Apply(Ref<BaseEvent> event) {
    for (auto inventory : SelectedInventories(event, usedObject)) {
        // The amount replaces what is held and is not added to it. Each inventory gets the full
        // amount: with 100 and two inventories, both end up at 100, and it is not split between
        // them.
        inventory->SetMoneyAccess(currencyID, amount, showNotification, showConsole);
    }
}

void ExchangeInventoryMoneyStep::Apply(Ref<BaseEvent> event) {
    // Without this check, the same currency would be taken out and put back, with notifications
    // and console lines for both.
    if (fromCurrencyID == toCurrencyID) {
        return;
    }
    for (auto inventory : SelectedInventories(event, usedObject)) {
        Exchange(inventory);
    }
}

void ExchangeInventoryMoneyStep::Exchange(Ref<Inventory> inventory) {
    // Picks what is paid. With `amount` at 50, an inventory holding 80 pays 50 and one holding 30
    // pays its 30; with `all`, the first pays 80 and `amount` is ignored.
    const int exchanged =
        !all && inventory->HasEnoughMoney(fromCurrencyID, amount) ? amount : inventory->GetMoney(fromCurrencyID);
    inventory->SubMoneyAccess(fromCurrencyID, exchanged, showNotification, showConsole);
    // The conversion uses what was really paid, not `amount`, so an inventory that fell short gets
    // correspondingly less. The result is kept as an int, so only whole units are added.
    const int converted = Qarn::Game()->ExchangeCurrency(fromCurrencyID, static_cast<float>(exchanged), toCurrencyID);
    inventory->AddMoneyAccess(toCurrencyID, converted, showNotification, showConsole);
}

void CapMoneyQuantityLimitStep::Apply(Ref<BaseEvent> event) {
    for (auto inventory : SelectedInventories(event, usedObject)) {
        // Each inventory applies the limits itself; the step takes no currency and reports
        // nothing.
        inventory->CheckMoneyQuantityLimits();
    }
}

void SetExchangeRateStep::Apply(Ref<BaseEvent> event) {
    // The rate is set on the game handler and not on an inventory, so it applies to later
    // exchanges of any combatant. Its value is worked out when the step runs and does not follow
    // later changes of its source.
    Qarn::Game()->SetExchangeRate(currencyID, exchangeRate->GetValue(event));
}

}  // namespace QarnFramework::Events::Steps
