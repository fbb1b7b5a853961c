/*
 * Routes item, money, crafting and shop requests to the objects that carry them out. Crafting list
 * calls start from a combatant and reach its list through `CraftingOf`, recipes are looked up by
 * id, and item and money calls act on the `Inventory` they are given. A none combatant or
 * inventory makes these calls do nothing, and the handler keeps no state between them. `OpenShop`
 * differs: it builds a screen and hands it to the caller.
 */
#include "framework/core/access/inventory_access_handler.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(InventoryAccessHandler, Managed) {}

namespace {

// Gives none for a none combatant and otherwise whatever `Crafting` returns, so the callers cover
// both a missing combatant and missing crafting with one test.
Ref<CraftingInventory> CraftingOf(Ref<Combatant> combatant) {
    return combatant ? combatant->Inventory()->Crafting() : Ref<CraftingInventory>();
}

}  // namespace

// Without a combatant the recipe is not looked up and `notify` is not called, so a caller can't
// count on hearing back in that case.
void InventoryAccessHandler::UseCraftingRecipe(Ref<Combatant> combatant, int recipeID, NotifyBool notify) {
    if (combatant) {
        Qarn::CraftingRecipes()->Get(recipeID)->CreateItem(combatant, notify);
    }
}

void InventoryAccessHandler::AddToCraftingList(Ref<Combatant> combatant, Ref<IShortcut> item) {
    if (auto crafting = CraftingOf(combatant)) {
        // The fixed `true` here and in the two calls below makes the list and the inventory trade
        // items: what enters the list is asked to leave the inventory, and what is removed or
        // cleared goes back, so that an item isn't held in both.
        crafting->AddToCraftingList(item, /*removeFromInventory=*/true);
    }
}

void InventoryAccessHandler::RemoveFromCraftingList(Ref<Combatant> combatant, Ref<IShortcut> item) {
    if (auto crafting = CraftingOf(combatant)) {
        crafting->RemoveFromCraftingList(item, /*addToInventory=*/true);
    }
}

void InventoryAccessHandler::ClearCraftingList(Ref<Combatant> combatant) {
    if (auto crafting = CraftingOf(combatant)) {
        crafting->ClearCraftingList(/*addToInventory=*/true);
    }
}

void InventoryAccessHandler::CreateFromCraftingList(Ref<Combatant> combatant, CraftingListCreationType creationType,
                                                    bool consumeUnused, bool onlyKnownRecipes, Notify finished) {
    if (auto crafting = CraftingOf(combatant)) {
        crafting->CreateFromCraftingList(combatant, creationType, consumeUnused, onlyKnownRecipes, finished);
    }
}

bool InventoryAccessHandler::Add(Ref<Inventory> inventory, Ref<IShortcut> item, bool showNotification, bool showConsole,
                                 bool markNewContent) {
    // `false` also stands for a none inventory, so the result alone doesn't tell that case from a
    // `false` given by `Inventory::Add`.
    return inventory ? inventory->Add(item, showNotification, showConsole, markNewContent) : false;
}

void InventoryAccessHandler::Remove(Ref<Inventory> inventory, Ref<IShortcut> item, int quantity, bool showNotification,
                                    bool showConsole) {
    if (inventory) {
        inventory->Remove(item, quantity, showNotification, showConsole);
    }
}

void InventoryAccessHandler::Drop(Ref<Inventory> inventory, Ref<IShortcut> item, int quantity, bool showNotification,
                                  bool showConsole) {
    if (inventory) {
        inventory->Drop(item, quantity, showNotification, showConsole);
    }
}

void InventoryAccessHandler::SetMoney(Ref<Inventory> inventory, int id, int quantity, bool showNotification,
                                      bool showConsole) {
    if (inventory) {
        inventory->SetMoney(id, quantity, showNotification, showConsole);
    }
}

// The sign of `quantity` isn't checked here: -5 reaches `Inventory::AddMoney` as -5.
void InventoryAccessHandler::AddMoney(Ref<Inventory> inventory, int id, int quantity, bool showNotification,
                                      bool showConsole) {
    if (inventory) {
        inventory->AddMoney(id, quantity, showNotification, showConsole);
    }
}

void InventoryAccessHandler::SubMoney(Ref<Inventory> inventory, int id, int quantity, bool showNotification,
                                      bool showConsole) {
    if (inventory) {
        inventory->SubMoney(id, quantity, showNotification, showConsole);
    }
}

void InventoryAccessHandler::RemoveItemType(Ref<Inventory> inventory, int typeID, bool removeSubTypes, bool removeMoney,
                                            bool removeItems, bool removeWeapons, bool removeArmor,
                                            bool showNotification, bool showConsole) {
    if (inventory) {
        inventory->RemoveItemType(typeID, removeSubTypes, removeMoney, removeItems, removeWeapons, removeArmor,
                                  showNotification, showConsole);
    }
}

Ref<ShopScreen> InventoryAccessHandler::OpenShop(Ref<IEventStarter> starter, int shopID, const std::string& shopSceneID,
                                                 int factionID) {
    // A new screen is made on each call and isn't kept here, so the caller has to hold the
    // returned reference for as long as it needs it.
    return Make<ShopScreen>(starter, shopID, shopSceneID, factionID);
}

}  // namespace QarnFramework
