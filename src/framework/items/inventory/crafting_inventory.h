/*
 * Combines a collection of known recipes with a list of ingredients for free crafting. The type
 * queries pass straight on to the base collection, which calls back into the protected overrides
 * to create entries, find type nodes and announce changes. The crafting list has its own change
 * event, separate from the inventory's. CreateFromCraftingList starts a run on it, and the private
 * methods carry that run from one craft to the next and to its end.
 */
#pragma once

#include "framework/core/notify.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"

namespace QarnFramework {

/// An inventory's recipes, and the crafting list: the things that the player has put together to craft freely.
class CraftingInventory : public InventoryCollection<CraftingRecipeShortcut, KnowledgeInventory> {
    QARN_DECLARE(CraftingInventory);

public:
    explicit CraftingInventory(Ref<Inventory> parent) : InventoryCollection(parent) {}

    // The type queries in the words of recipes.
    List<Ref<IInventoryShortcut>> GetByCraftingType(int typeID, bool checkParent) {
        return GetByType(typeID, checkParent);
    }
    // Takes the caller's list by reference and hands it on to be filled, where the overload above
    // returns a list of its own.
    void GetByCraftingType(int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) {
        GetByType(typeID, checkParent, list);
    }
    bool CheckCraftingType(bool checkParent, int typeID, const List<int>& list) {
        return CheckType(checkParent, typeID, list);
    }
    bool HasNewCraftingTypes(bool checkParent, const List<int>& types) { return HasNewTypes(checkParent, types); }
    bool HasCraftingType(bool checkParent, int typeID, bool checkNewContent) {
        return HasType(checkParent, typeID, checkNewContent);
    }
    List<int> GetCraftingTypes(int parentType) { return GetTypes(parentType); }
    void AddNewRecipe(Ref<IInventoryShortcut> shortcut, bool markNewContent) { AddNew(shortcut, markNewContent); }
    void AddCraftingType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole) {
        AddType(typeID, checkParent, quantity, showNotification, showConsole);
    }
    void RemoveCraftingType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole) {
        RemoveType(typeID, checkParent, quantity, showNotification, showConsole);
    }

    // The flag moves the thing out of the inventory as well. Pass false if the caller has already
    // taken it out, or it would be removed twice.
    void AddToCraftingList(Ref<IShortcut> item, bool removeFromInventory);
    void RemoveFromCraftingList(Ref<IShortcut> item, bool addToInventory);
    // With false the entries are discarded and do not return to the inventory.
    void ClearCraftingList(bool addToInventory);
    /// A new list of the crafting list's entries.
    List<Ref<IShortcut>> GetCraftingItemList();
    Ref<IShortcut> GetFromCraftingItemList(const std::string& guid);
    /// The add step of quantity dialogues.
    bool AddCraftingItemDelegate(Ref<IShortcut> item, bool showNotification, bool showConsole, bool markNewContent);
    // Returns the event by reference, so that handlers are added to the member itself and not to a
    // copy.
    Notify& CraftingListChanged() { return craftingListChanged; }
    void FireCraftingListChanged() { craftingListChanged(); }

    // `finished` may be empty. Otherwise it is called when the run has ended, also if nothing was
    // crafted, so it is no sign of success.
    void CreateFromCraftingList(Ref<Combatant> combatant, CraftingListCreationType creationType, bool consumeUnused,
                                bool onlyKnownRecipes, Notify finished);
    // Looks through held recipes, while GetFirstCraftableSetting also considers unheld ones that
    // crafting does not consume. Hence this returns an inventory entry and the other a recipe.
    Ref<CraftingRecipeShortcut> GetFirstCraftableShortcut(Ref<Combatant> combatant,
                                                          CraftingListCreationType creationType);
    Ref<CraftingRecipe> GetFirstCraftableSetting(Ref<Combatant> combatant, CraftingListCreationType creationType);

    void LoadGame(Ref<DataObject> data) override;

protected:
    Ref<IInventoryShortcut> MakeBlankEntry() override;
    Ref<KnowledgeShortcut> MakeEntry(int id, int quantity) override;
    Ref<TypeTreeData> TypeNode(int typeID) override;
    // A negative ID means all types: -1 matches them all, while 0 is an ordinary type.
    bool IsAllTypes(int typeID) override { return typeID < 0; }
    bool ChecksAllTypes() override { return true; }
    int MaxCount() override;
    void AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                         bool showConsole) override;
    void RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                            bool showConsole) override;

private:
    /// The crafting list's size in entries and units, to tell whether a craft used anything up.
    std::pair<int, int> CraftingListSize();
    // May call itself through the callback of a craft, so the arguments have to be handed on
    // unchanged from round to round.
    void CraftFromList(Ref<Combatant> combatant, CraftingListCreationType creationType, bool consumeUnused,
                       bool onlyKnownRecipes, Notify finished);
    void EndCraftingRun(bool consumeUnused, Notify finished);
    /// Writes to the play trace why each recipe that a run from the crafting list tried takes nothing from it.
    void TraceNothingCrafted(Ref<Combatant> combatant, CraftingListCreationType creationType, bool onlyKnownRecipes);

    // Shared by reference because a craft is given this very list and takes its ingredients from
    // it; with a copy, the comparison of sizes would never see anything used up.
    Ref<SharedList<Ref<IShortcut>>> craftingItemList = Make<SharedList<Ref<IShortcut>>>();
    Notify craftingListChanged;
};

}  // namespace QarnFramework
