#include "framework/items/inventory/crafting_inventory.h"

namespace QarnFramework {

QARN_CLASS(CraftingInventory, InventoryCollection<CraftingRecipeShortcut, KnowledgeInventory>) {
    QARN_HOLDS(craftingItemList, craftingListChanged);
}

}  // namespace QarnFramework
