#include "framework/items/trade/item_box_inventory.h"

namespace QarnFramework {

QARN_CLASS(ItemBoxData, Managed) {
    QARN_HOLDS(items);
}

QARN_CLASS(BaseItemBoxInventory, Managed) {
    QARN_HOLDS(inventory);
}

QARN_CLASS(ItemBoxInventory, BaseItemBoxInventory) {
    QARN_HOLDS(itemBox, content);
}

QARN_CLASS(ItemBoxCollectorInventory, BaseItemBoxInventory) {
    QARN_HOLDS(itemBox, content);
}

}  // namespace QarnFramework
