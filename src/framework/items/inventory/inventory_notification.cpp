#include "framework/items/inventory/inventory_notification.h"

#include "framework/gui/messages/base_notification.h"
#include "framework/gui/messages/console_texts.h"

namespace QarnFramework {

QARN_CLASS(InventoryNotification, BaseNotification) {}

QARN_CLASS(DurabilityNotification, BaseNotification) {}

QARN_CLASS(CraftingNotification, BaseNotification) {}

QARN_CLASS(ConsoleTextDurability, BaseConsoleText) {
    QARN_STORED(absoluteChange);
}

}  // namespace QarnFramework
