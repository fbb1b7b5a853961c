#include "framework/items/definitions/currency.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(Currency, BaseLanguageData) {
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED(dropable, limitQuantity, limitQuantityOnlyPlayer, quantityLimit, ownNumberFormat, quantityFormat,
                modelSettings, ownNotifications, addedNotification, removedNotification, ownConsoleAdd, consoleAdd,
                ownConsoleRemove, consoleRemove, ownConsoleSet, consoleSet, portrait);
}

std::string Currency::FormatQuantity(int value) {
    auto pattern =
        ownNumberFormat ? quantityFormat : Qarn::TextDisplaySettings()->numberFormatting->currencyQuantityFormat;
    return FormatNumber(value, pattern);
}

int Currency::GetQuantityLimit(Ref<Combatant> combatant) {
    if (!limitQuantity || !quantityLimit) {
        return -1;
    }
    if (limitQuantityOnlyPlayer && (!combatant || !combatant->IsPlayerControlled())) {
        return -1;
    }
    return ToInt(quantityLimit->GetValue(combatant));
}

}  // namespace QarnFramework
