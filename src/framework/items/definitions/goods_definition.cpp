#include "framework/items/definitions/goods_definition.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GoodsDefinition, BaseLanguageData) {
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(dropable, stealable, sympathyChange, inventorySpace, inventorySpacePerStack, ownLimitQuantity,
                limitQuantity, quantityLimit, ownStackLimitQuantity, limitStackQuantity, stackQuantityLimit,
                overrideInventoryAddType, inventoryAddType, ownSelection, ownNumberFormat, quantityFormat, price,
                ownNotifications, addedNotification, removedNotification, ownConsoleAdd, consoleAdd, ownConsoleRemove,
                consoleRemove, portrait, customEvent);
}

}  // namespace QarnFramework
