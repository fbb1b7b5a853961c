#include "framework/items/inventory/inventory_collection.h"

namespace QarnFramework {

QARN_CLASS(BaseInventoryCollection, Managed) {
    QARN_HOLDS(parent, itemList, addedHandler);
}

}  // namespace QarnFramework
