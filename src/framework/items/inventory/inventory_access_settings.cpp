/*
 * Loads a set of content switches and passes inventory queries on with them, so that a view asks
 * just for the kinds it shows. Each query method packs the switches with Kinds() and leaves the
 * work to the inventory or exchange it is given. Nothing is cached here, so a changed switch
 * counts from the next call.
 */
#include "framework/items/inventory/inventory_access_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/items/inventory/inventory.h"

namespace QarnFramework {

QARN_CLASS(InventoryAccessSettings, BaseData) {
    QARN_STORED(addMoney, addEmptyMoney, addItems, addWeapons, addArmors, addAIBehaviours, addAIRulesets,
                addCraftingRecipes);
    QARN_MEANS(addMoney, "The inventory's currencies are taken.");
    QARN_MEANS(addEmptyMoney, "With `addMoney`, currencies the inventory holds none of are taken too.");
    QARN_MEANS(addItems, "The inventory's items are taken.");
    QARN_MEANS(addWeapons, "The inventory's weapons are taken.");
    QARN_MEANS(addArmors, "The inventory's armour is taken.");
    QARN_MEANS(addAIBehaviours, "The inventory's AI behaviours are taken.");
    QARN_MEANS(addAIRulesets, "The inventory's AI rulesets are taken.");
    QARN_MEANS(addCraftingRecipes, "The inventory's crafting recipes are taken.");
}

// Older projects stored this flag under a misspelt key.
void InventoryAccessSettings::SetData(Ref<DataObject> data) {
    // The base class goes first, so that a value under the old key, where the data has one, is the
    // last to reach the flag.
    BaseData::SetData(data);
    if (data) {
        data->Get("addAIBehavoiurs", addAIBehaviours);
    }
}

void InventoryAccessSettings::GetItemTypes(Ref<IInventoryExchange> exchange, int parentType, List<int>& list,
                                           bool onlySellable) {
    exchange->GetItemTypes(parentType, list, onlySellable, Kinds());
}

bool InventoryAccessSettings::HasItemType(Ref<IInventoryExchange> exchange, bool checkParent, int typeID,
                                          bool onlySellable, bool checkNewContent) {
    return exchange->HasItemType(checkParent, typeID, onlySellable, Kinds(), checkNewContent);
}

bool InventoryAccessSettings::HasNewItemTypes(Ref<IInventoryExchange> exchange, bool checkParent,
                                              const List<int>& types, bool onlySellable) {
    return exchange->HasNewItemTypes(checkParent, types, onlySellable, Kinds());
}

// The list of plain shortcuts is offered by Inventory itself, not as an override of the exchange
// interface, which is why this overload takes an Inventory and the next one takes any exchange.
void InventoryAccessSettings::GetAll(Ref<Inventory> inventory, int typeID, bool checkParent,
                                     List<Ref<IShortcut>>& list) {
    inventory->GetAll(Kinds(), typeID, checkParent, list);
}

void InventoryAccessSettings::GetAll(Ref<IInventoryExchange> exchange, int typeID, bool checkParent,
                                     List<Ref<IInventoryShortcut>>& list) {
    exchange->GetAll(Kinds(), typeID, checkParent, list);
}

void InventoryAccessSettings::CheckDataChanged(Ref<IInventoryExchange> exchange) {
    exchange->CheckDataChanged(Kinds());
}

}  // namespace QarnFramework
