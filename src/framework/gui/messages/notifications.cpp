#include "framework/gui/messages/notifications.h"

#include "framework/core/notify.h"
#include "framework/core/project/project_asset.h"
#include "framework/game/scenes/area_notification_layout.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/inventory_exchange.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"

namespace QarnFramework {

QARN_CLASS(CombatantNotification, BaseNotification) {
    QARN_STORED(atCombatant, childName, offset);
}

QARN_CLASS(AbilityNotification, BaseNotification) {}

QARN_CLASS(AINotification, BaseNotification) {}

QARN_CLASS(PlayerGroupNotifications, BaseData) {
    QARN_STORED(joinGroup, leaveGroup);
}

}  // namespace QarnFramework
