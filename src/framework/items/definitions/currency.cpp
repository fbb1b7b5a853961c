/*
 * Defines a currency's stored data and answers what is asked about it: its type, icon code,
 * portrait, written amounts and the most a combatant may hold. SetData reads the record and
 * carries older forms over into the present fields. The other methods work from those fields at
 * each call, turning to the global registries and text settings where the currency has no value of
 * its own.
 */
#include "framework/items/definitions/currency.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/shared_meanings.h"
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
    QARN_MEANS(itemType, "The item type it is listed under in the inventory and in shops.");
    QARN_MEANS(limitQuantity, "Caps how much of it an inventory holds at `quantityLimit`.");
    QARN_MEANS(limitQuantityOnlyPlayer, "With `limitQuantity`, only the player's combatants are capped.");
    QARN_MEANS(quantityLimit, "The cap of `limitQuantity`, worked out for the combatant that holds it.");
    QARN_MEANS(ownNumberFormat,
               "Writes amounts by `quantityFormat` in place of the text display settings' "
               "format.");
    QARN_MEANS(quantityFormat,
               "The number pattern of its amounts, such as \"0\" or \"#,0\", with "
               "`ownNumberFormat`.");
    QARN_MEANS(modelSettings, "The model shown where it lies in a scene, as when dropped or to be collected.");
    QARN_MEANS(ownNotifications,
               "Shows `addedNotification` and `removedNotification` in place of the inventory "
               "settings' notifications.");
    QARN_MEANS(ownConsoleSet,
               "Writes `consoleSet` when the amount is set outright, in place of the inventory "
               "settings' line.");
    QARN_MEANS(consoleSet, "The console line for a set amount, with `ownConsoleSet`.");
    DescribeGainNoticeMeanings<Self>(builder);
}

// Older data held a single portrait, the model directly and the type under another key.
void Currency::SetData(Ref<DataObject> data) {
    // The base call has to come first: what the older keys hold is written into the fields after
    // it and so is what remains.
    BaseLanguageData::SetData(data);
    // The presence of the "usePortrait" key marks the older form, whatever its value; without it,
    // `portrait` stays as the base call left it.
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    modelSettings->Upgrade(data);
    data->Get("typeID", itemType);
}

Ref<IContentSimple> Currency::GetTypeContent() {
    // `itemType` is an ID, resolved through the registry at each call, so no reference to the type
    // is kept here.
    return Qarn::ItemTypes()->Get(itemType);
}

std::string Currency::GetIconTextCode() {
    // A currency whose RealID is 7 gives "#currency.icon7#".
    return "#currency.icon" + std::to_string(RealID()) + "#";
}

Ref<IPortrait> Currency::GetPortrait(int typeID) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    // Without a portrait for `typeID` the result is null, and no model is set.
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
    // -1 means no cap, so callers must tell it apart from a cap of 0. With the player-only switch
    // on and a limit of 999, a player's combatant gets 999 and any other gets -1.
    if (!limitQuantity || !quantityLimit) {
        return -1;
    }
    // A null combatant counts as not being the player's and is therefore uncapped here.
    if (limitQuantityOnlyPlayer && (!combatant || !combatant->IsPlayerControlled())) {
        return -1;
    }
    return ToInt(quantityLimit->GetValue(combatant));
}

}  // namespace QarnFramework
