#include "framework/items/inventory/item_inventory.h"

#include "framework/items/inventory/inventory_collection.h"

namespace QarnFramework {

QARN_CLASS(ItemInventory, InventoryCollection<ItemShortcut>) {}

QARN_CLASS(EquipmentInventory, InventoryCollection<EquipShortcut>) {}

QARN_CLASS(WeaponInventory, EquipmentInventory) {}

QARN_CLASS(ArmorInventory, EquipmentInventory) {}

}  // namespace QarnFramework
