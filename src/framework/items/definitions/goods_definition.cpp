#include "framework/items/definitions/goods_definition.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory_settings.h"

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

// An own limit replaces the project's, whether or not it limits anything.
int GoodsDefinition::QuantityLimit() {
    if (ownLimitQuantity) {
        return limitQuantity ? quantityLimit : -1;
    }
    auto settings = Qarn::InventorySettings();
    return settings->limitQuantity ? settings->quantityLimit : -1;
}

int GoodsDefinition::StackLimit() {
    if (ownStackLimitQuantity) {
        return limitStackQuantity ? stackQuantityLimit : -1;
    }
    auto settings = Qarn::InventorySettings();
    return settings->limitStackQuantity ? settings->stackQuantityLimit : -1;
}

}  // namespace QarnFramework
