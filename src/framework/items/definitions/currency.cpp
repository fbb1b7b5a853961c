#include "framework/items/definitions/currency.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/item_type.h"
#include "framework/settings/registries/item_registries.h"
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

// Older data held a single portrait, the model directly and the type under another key.
void Currency::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    modelSettings->Upgrade(data);
    data->Get("typeID", itemType);
}

Ref<IContentSimple> Currency::GetTypeContent() {
    return Qarn::ItemTypes()->Get(itemType);
}

std::string Currency::GetIconTextCode() {
    return "#currency.icon" + std::to_string(RealID()) + "#";
}

Ref<IPortrait> Currency::GetPortrait(int typeID) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    if (found) {
        modelSettings->SetPortraitModel(found, Ref<IVariableSource>());
    }
    return found;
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
