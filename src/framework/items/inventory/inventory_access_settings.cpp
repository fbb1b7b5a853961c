#include "framework/items/inventory/inventory_access_settings.h"

namespace QarnFramework {

QARN_CLASS(InventoryAccessSettings, BaseData) {
    QARN_STORED(addMoney, addEmptyMoney, addItems, addWeapons, addArmors, addAIBehaviours, addAIRulesets,
                addCraftingRecipes);
}

}  // namespace QarnFramework
