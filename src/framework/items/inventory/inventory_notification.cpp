#include "framework/items/inventory/inventory_notification.h"

namespace QarnFramework {

QARN_CLASS(InventoryNotification, BaseNotification) {}

QARN_CLASS(DurabilityNotification, BaseNotification) {}

QARN_CLASS(CraftingNotification, BaseNotification) {}

QARN_CLASS(ConsoleTextDurability, BaseConsoleText) {}

}  // namespace QarnFramework
