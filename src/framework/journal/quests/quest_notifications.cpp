#include "framework/journal/quests/quest_notifications.h"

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

QARN_CLASS(QuestNotification, BaseNotification) {}

QARN_CLASS(QuestTaskNotification, BaseNotification) {}

QARN_CLASS(QuestTaskChangeNotification, BaseNotification) {}

QARN_CLASS(QuestNotificationSettings, BaseData) {
    QARN_STORED(questAdded, questInactive, questActive, questFinished, questFailed, taskInactive, taskActive,
                taskFinished, taskFailed, itemRequirement, enemyRequirement, countRequirement);
}

}  // namespace QarnFramework
