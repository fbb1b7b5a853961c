#include "framework/items/definitions/currency.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(Currency, BaseLanguageData) {
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED(dropable, limitQuantity, limitQuantityOnlyPlayer, quantityLimit, ownNumberFormat, quantityFormat,
                modelSettings, ownNotifications, addedNotification, removedNotification, ownConsoleAdd, consoleAdd,
                ownConsoleRemove, consoleRemove, ownConsoleSet, consoleSet, portrait);
}

}  // namespace QarnFramework
