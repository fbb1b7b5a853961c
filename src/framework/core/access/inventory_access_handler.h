/*
 * Declares calls for working on inventories, crafting lists and shops, all virtual so that a
 * derived handler can replace them singly. Crafting calls take the combatant, since its crafting
 * list is found through it, while item and money calls take the inventory directly. The class has
 * no fields, so nothing carries over in the handler from one call to the next.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Items, money, crafting and shops.
class InventoryAccessHandler : public Managed {
    QARN_DECLARE(InventoryAccessHandler);

public:
    virtual void UseCraftingRecipe(Ref<Combatant> combatant, int recipeID, NotifyBool notify);
    virtual void AddToCraftingList(Ref<Combatant> combatant, Ref<IShortcut> item);
    virtual void RemoveFromCraftingList(Ref<Combatant> combatant, Ref<IShortcut> item);
    virtual void ClearCraftingList(Ref<Combatant> combatant);
    // `finished` is handed on to the crafting list; when the combatant is none or has no crafting,
    // nothing is started and `finished` isn't called.
    virtual void CreateFromCraftingList(Ref<Combatant> combatant, CraftingListCreationType creationType,
                                        bool consumeUnused, bool onlyKnownRecipes, Notify finished);

    // The only item or money change here that reports a result; the removing and money calls
    // return nothing, so a caller that needs their outcome has to look at the inventory
    // afterwards.
    virtual bool Add(Ref<Inventory> inventory, Ref<IShortcut> item, bool showNotification, bool showConsole,
                     bool markNewContent);
    virtual void Remove(Ref<Inventory> inventory, Ref<IShortcut> item, int quantity, bool showNotification,
                        bool showConsole);
    virtual void Drop(Ref<Inventory> inventory, Ref<IShortcut> item, int quantity, bool showNotification,
                      bool showConsole);
    virtual void SetMoney(Ref<Inventory> inventory, int id, int quantity, bool showNotification, bool showConsole);
    virtual void AddMoney(Ref<Inventory> inventory, int id, int quantity, bool showNotification, bool showConsole);
    virtual void SubMoney(Ref<Inventory> inventory, int id, int quantity, bool showNotification, bool showConsole);
    virtual void RemoveItemType(Ref<Inventory> inventory, int typeID, bool removeSubTypes, bool removeMoney,
                                bool removeItems, bool removeWeapons, bool removeArmor, bool showNotification,
                                bool showConsole);

    virtual Ref<ShopScreen> OpenShop(Ref<IEventStarter> starter, int shopID, const std::string& shopSceneID,
                                     int factionID);
};

}  // namespace QarnFramework
