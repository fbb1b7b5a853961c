#include "framework/events/steps/inventory/inventory_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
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
}

QARN_CLASS(RemoveFromInventoryStep, InstantStep) {
    QARN_STORED(usedObject, drop, showNotification, showConsole, useSelectedData, selectedData, item);
}

QARN_CLASS(DropItemsStep, InstantStep) {
    QARN_STORED(onObject, center, despawn, despawnTime, item);
}

QARN_CLASS(HasInInventoryStep, ConditionStep) {
    QARN_STORED(usedObject, useSelectedData, selectedData, item);
}

QARN_CLASS(HasInInventoryForkStep, ForkStep) {
    QARN_STORED(usedObject, item);
}

QARN_CLASS(IsInventoryFullStep, ConditionStep) {
    QARN_STORED(type, valueCheck, needed, useObject);
}

QARN_CLASS(IsCastingItemStep, ConditionStep) {
    QARN_STORED(checkScope, itemID, itemTypeID, needed, onObject);
}

QARN_CLASS(ClearInventoryStep, InstantStep) {
    QARN_STORED(usedObject);
}

QARN_CLASS(RemoveItemTypeStep, InstantStep) {
    QARN_STORED(typeID, removeSubTypes, showNotification, showConsole, removeMoney, removeItems, removeWeapons,
                removeArmors, useObject);
}

QARN_CLASS(SetInventoryMoneyStep, InstantStep) {
    QARN_STORED(usedObject, currencyID, amount, showNotification, showConsole);
}

QARN_CLASS(ExchangeInventoryMoneyStep, InstantStep) {
    QARN_STORED(usedObject, fromCurrencyID, all, amount, toCurrencyID, showNotification, showConsole);
}

QARN_CLASS(CapMoneyQuantityLimitStep, InstantStep) {
    QARN_STORED(usedObject);
}

QARN_CLASS(SetExchangeRateStep, InstantStep) {
    QARN_STORED(currencyID, exchangeRate);
}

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
        for (auto entry : item) {
            entry->Add(event, inventory, /*useChance=*/true, showNotification, showConsole);
        }
    }
}

void RemoveFromInventoryStep::Apply(Ref<BaseEvent> event) {
    const auto shortcuts = useSelectedData ? SelectedShortcuts(event, selectedData) : List<Ref<IShortcut>>{};
    if (useSelectedData && shortcuts.IsEmpty()) {
        return;
    }
    List<Ref<Inventory>> handled;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto inventory = combatant ? combatant->Inventory() : nullptr;
        if (!inventory || handled.Contains(inventory)) {
            continue;
        }
        handled.Add(inventory);
        // Only a combatant that stands in the scene has somewhere to drop things.
        const bool dropping = drop && combatant->WorldObject();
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
    const float despawnAfter = despawn ? despawnTime->GetValue(event) : -1.0F;
    const bool useRotation = Qarn::InventorySettings()->dropUseRotation;
    if (center) {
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
        if (object) {
            auto transform = object->GetTransform();
            DropAll(event, transform->Position(), useRotation ? transform->EulerAngles() : Vector3(), despawnAfter);
        }
    }
}

void DropItemsStep::DropAll(Ref<BaseEvent> event, Vector3 position, Vector3 rotation, float despawnAfter) {
    for (auto entry : item) {
        entry->Drop(event, /*useChance=*/true, position, rotation, despawnAfter);
    }
}

// Testing

bool HasInInventoryStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject).Filter([](const Ref<Combatant>& c) { return !!c; });
    if (useSelectedData) {
        const auto shortcuts = SelectedShortcuts(event, selectedData);
        return !shortcuts.IsEmpty() && !combatants.IsEmpty() &&
               combatants.All([&](const Ref<Combatant>& c) { return c->Inventory()->Has(shortcuts); });
    }
    // An entry whose chance fails is not tested, and cannot make the check fail.
    return !combatants.IsEmpty() && combatants.All([&](const Ref<Combatant>& c) {
        return item.All([&](const Ref<EventItemGain>& entry) {
            return !entry->CheckChance(event) || entry->Has(event, c->Inventory());
        });
    });
}

void HasInInventoryForkStep::Execute(Ref<BaseEvent> event) {
    int exit = next;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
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

int& HasInInventoryForkStep::BranchExit(int branch) {
    return item[branch]->next;
}

std::string HasInInventoryForkStep::BranchText(int branch) {
    return item[branch]->GetInfoText();
}

bool IsInventoryFullStep::Holds(Ref<BaseEvent> event) {
    const auto inventories = SelectedInventories(event, useObject);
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
            return OrDefault(valueCheck)->Check(inventory->Space(), event);
        case InventorySpaceCheckType::TotalSpace:
            return OrDefault(valueCheck)->Check(inventory->TotalSpace(), event);
        case InventorySpaceCheckType::RemainingSpace:
            return OrDefault(valueCheck)->Check(inventory->TotalSpace() - inventory->Space(), event);
        default:
            return false;
    }
}

bool IsCastingItemStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, onObject);
    return Satisfies(needed, combatants, /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) { return combatant && IsCasting(combatant); });
}

bool IsCastingItemStep::IsCasting(Ref<Combatant> combatant) {
    auto action = As<ItemAction>(combatant->Actions()->GetCastingAction());
    auto cast = action ? action->Item() : nullptr;
    if (!cast) {
        return false;
    }
    switch (checkScope) {
        case UseBlockScope::Single:
            return cast->ID() == itemID;
        case UseBlockScope::Type:
            return cast->TypeID() == itemTypeID;
        case UseBlockScope::RootType:
            return Qarn::ItemTypes()->Get(cast->TypeID())->RootType() == itemTypeID;
        default:
            return true;
    }
}

// Clearing and money

void ClearInventoryStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (auto inventory = combatant ? combatant->Inventory() : nullptr) {
            inventory->Clear();
        }
    }
}

void RemoveItemTypeStep::Apply(Ref<BaseEvent> event) {
    for (auto inventory : SelectedInventories(event, useObject)) {
        Qarn::Access()->Inventory()->RemoveItemType(inventory, typeID, removeSubTypes, removeMoney, removeItems,
                                                    removeWeapons, removeArmors, showNotification, showConsole);
    }
}

void SetInventoryMoneyStep::Apply(Ref<BaseEvent> event) {
    for (auto inventory : SelectedInventories(event, usedObject)) {
        inventory->SetMoneyAccess(currencyID, amount, showNotification, showConsole);
    }
}

void ExchangeInventoryMoneyStep::Apply(Ref<BaseEvent> event) {
    if (fromCurrencyID == toCurrencyID) {
        return;
    }
    for (auto inventory : SelectedInventories(event, usedObject)) {
        Exchange(inventory);
    }
}

void ExchangeInventoryMoneyStep::Exchange(Ref<Inventory> inventory) {
    const int exchanged =
        !all && inventory->HasEnoughMoney(fromCurrencyID, amount) ? amount : inventory->GetMoney(fromCurrencyID);
    inventory->SubMoneyAccess(fromCurrencyID, exchanged, showNotification, showConsole);
    const int converted = Qarn::Game()->ExchangeCurrency(fromCurrencyID, static_cast<float>(exchanged), toCurrencyID);
    inventory->AddMoneyAccess(toCurrencyID, converted, showNotification, showConsole);
}

void CapMoneyQuantityLimitStep::Apply(Ref<BaseEvent> event) {
    for (auto inventory : SelectedInventories(event, usedObject)) {
        inventory->CheckMoneyQuantityLimits();
    }
}

void SetExchangeRateStep::Apply(Ref<BaseEvent> event) {
    Qarn::Game()->SetExchangeRate(currencyID, exchangeRate->GetValue(event));
}

}  // namespace QarnFramework::Events::Steps
