/*
 * Holds one switch per kind of inventory content and offers the inventory's listing queries
 * filtered by them. The switches are plain public data, and every query packs them anew through
 * Kinds().
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/items/inventory/inventory_exchange.h"

namespace QarnFramework {

/// Selects the kinds of content that an inventory view lists.
class InventoryAccessSettings : public BaseData {
    QARN_DECLARE(InventoryAccessSettings);

public:
    // Unless set otherwise, a view lists items, weapons and armour, and leaves out money, AI
    // content and recipes.
    bool addMoney = false;
    bool addEmptyMoney = true;
    bool addItems = true;
    bool addWeapons = true;
    bool addArmors = true;
    bool addAIBehaviours = false;
    bool addAIRulesets = false;
    bool addCraftingRecipes = false;

    void SetData(Ref<DataObject> data) override;

    // The values go by position, so their order must follow that of ContentKinds; all eight are
    // bools, and two swapped ones would still compile.
    ContentKinds Kinds() const {
        return {addMoney,  addEmptyMoney,   addItems,      addWeapons,
                addArmors, addAIBehaviours, addAIRulesets, addCraftingRecipes};
    }
    void GetItemTypes(Ref<IInventoryExchange> exchange, int parentType, List<int>& list, bool onlySellable);
    bool HasItemType(Ref<IInventoryExchange> exchange, bool checkParent, int typeID, bool onlySellable,
                     bool checkNewContent);
    bool HasNewItemTypes(Ref<IInventoryExchange> exchange, bool checkParent, const List<int>& types, bool onlySellable);
    void GetAll(Ref<Inventory> inventory, int typeID, bool checkParent, List<Ref<IShortcut>>& list);
    void GetAll(Ref<IInventoryExchange> exchange, int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list);
    void CheckDataChanged(Ref<IInventoryExchange> exchange);
};

}  // namespace QarnFramework
