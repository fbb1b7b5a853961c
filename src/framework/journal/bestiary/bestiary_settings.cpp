#include "framework/journal/bestiary/bestiary_settings.h"

#include "framework/core/data_type.h"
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

QARN_CLASS(BestiaryPartSettings, BaseData) {
    QARN_STORED_WITH(unknownText, Per(QarnDataType::Language));
    QARN_STORED(learnOn);
}

QARN_CLASS(BestiaryStatusValueSettings, BestiaryPartSettings) {
    QARN_STORED(noValueBars);
}

QARN_CLASS(BestiaryEquipmentSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryAttackAttributeSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryDefenceAttributeSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryDefenceAttributeIDSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryNotification, BaseNotification) {}

QARN_CLASS(BestiarySettings, BaseData) {
    QARN_STORED(useBestiary, autoAddEntry, separation, useInBattleAI, statusValue, equipment, attackAttribute,
                defenceAttribute, defenceAttributeID, queueNotifications, entryAddedNotification,
                entryRemovedNotification, entryUpdatedNotification, entryCompletedNotification);
}

}  // namespace QarnFramework
