#include "framework/gui/messages/base_notification.h"

#include "framework/core/notify.h"
#include "framework/core/project/project_asset.h"
#include "framework/game/scenes/area_notification_layout.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/inventory_exchange.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"

namespace QarnFramework {

QARN_CLASS(BaseNotification, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(playSound, audioClip, channel, volume, show, useLayout, layout, canAccept, autoClose, visibleTime,
                blockPlayerControl, blockCameraControl, blockControlMaps, blockMoveAI, showPortrait, useTitle);
    QARN_HOLDS(usedLayout);
}

QARN_CLASS(NotificationChoice, Managed) {
    QARN_HOLDS(settings, box);
}

}  // namespace QarnFramework
