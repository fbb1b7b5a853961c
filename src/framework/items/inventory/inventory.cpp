#include "framework/items/inventory/inventory.h"

namespace QarnFramework {

QARN_CLASS(Inventory, Managed) {
    QARN_HOLDS(itemBox, owner, group, items, weapons, armors, crafting, aiBehaviours, aiRulesets, changedHandler,
               contentChangedHandler);
}

}  // namespace QarnFramework
