/*
 * Declares the stored fields that goods share, upgrades one older setting as the data loads, and
 * works out the quantity and stack caps. Each cap comes either from the definition or from the
 * inventory settings, picked by an `own...` flag, and both lookups report the lack of a cap as -1.
 * The caps are worked out at each call and not kept, so a change in the settings shows at the next
 * one.
 */
#include "framework/items/definitions/goods_definition.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/shared_meanings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(GoodsDefinition, BaseLanguageData) {
    // The two ids stand outside the plain list below because each one also names the kind of data
    // that it refers to.
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(dropable, stealable, sympathyChange, inventorySpace, inventorySpacePerStack, ownLimitQuantity,
                limitQuantity, quantityLimit, ownStackLimitQuantity, limitStackQuantity, stackQuantityLimit,
                overrideInventoryAddType, inventoryAddType, ownSelection, ownNumberFormat, quantityFormat, price,
                ownNotifications, addedNotification, removedNotification, ownConsoleAdd, consoleAdd, ownConsoleRemove,
                consoleRemove, portrait, customEvent);
    QARN_MEANS(itemType, "The item type it is listed under in the inventory, menus and shops.");
    QARN_MEANS(selectionID, "With `ownSelection`, the combatant selection in which the player picks who uses it.");
    QARN_MEANS(stealable, "Whether an ability that steals can take it from its holder.");
    QARN_MEANS(sympathyChange, "How much taking it from a faction changes that faction's sympathy for the taker.");
    QARN_MEANS(inventorySpace, "How much of an inventory's space limit one of it takes.");
    QARN_MEANS(inventorySpacePerStack, "`inventorySpace` counts for each full stack, not for each one.");
    QARN_MEANS(ownLimitQuantity,
               "Uses `limitQuantity` and `quantityLimit` in place of the inventory settings' "
               "limit.");
    QARN_MEANS(limitQuantity, "With `ownLimitQuantity`, caps how many an inventory holds at `quantityLimit`.");
    QARN_MEANS(quantityLimit, "The cap of `limitQuantity`.");
    QARN_MEANS(ownStackLimitQuantity,
               "Uses `limitStackQuantity` and `stackQuantityLimit` in place of the "
               "inventory settings' stack limit.");
    QARN_MEANS(limitStackQuantity,
               "With `ownStackLimitQuantity`, caps how many one stack holds at "
               "`stackQuantityLimit`.");
    QARN_MEANS(stackQuantityLimit, "The cap of `limitStackQuantity`.");
    QARN_MEANS(overrideInventoryAddType,
               "Adds it to inventories by `inventoryAddType` in place of the inventory "
               "settings' way; without either, each one gained is an entry of its own.");
    QARN_MEANS(inventoryAddType,
               "With `overrideInventoryAddType`: Add makes a new entry each time, AutoStack adds "
               "to the entry already there, AutoSplit keeps one entry for each one.");
    QARN_MEANS(ownSelection,
               "Picks its users in the combatant selection `selectionID` in place of the menu "
               "settings' one.");
    QARN_MEANS(ownNumberFormat,
               "Writes its quantities by `quantityFormat` in place of the text display settings' "
               "format.");
    QARN_MEANS(quantityFormat, "The number pattern of its quantities, with `ownNumberFormat`.");
    QARN_MEANS(price, "What it costs and what it sells for in shops, and whether it can be sold.");
    QARN_MEANS(ownNotifications,
               "Shows `addedNotification` and `removedNotification` in place of the inventory "
               "settings' notices.");
    QARN_MEANS(customEvent, "Events that menus and HUDs can start on it by their keys.");
    DescribeGainNoticeMeanings<Self>(builder);
}

// Older data had only a choice between stacking automatically and adding.
void GoodsDefinition::SetData(Ref<DataObject> data) {
    // Comes first, so that the older setting read below has the last word over what this call
    // loads.
    BaseLanguageData::SetData(data);
    static const DataKey kOverrideAutoStack("overrideAutoStack");
    // Data without the key leaves both fields alone. With `overrideAutoStack` false only the
    // override is switched off. With it true and `autoStack` false or missing, `inventoryAddType`
    // keeps what it had, which is Add unless the data loaded something else.
    if (auto overrideAutoStack = data->Find<bool>(kOverrideAutoStack)) {
        overrideInventoryAddType = *overrideAutoStack;
        if (*overrideAutoStack && data->GetOr("autoStack", false)) {
            inventoryAddType = InventoryAddType::AutoStack;
        }
    }
}

Ref<IContentSimple> GoodsDefinition::GetTypeContent() {
    return Qarn::ItemTypes()->Get(itemType);
}

Ref<KeyEventSetting> GoodsDefinition::GetCustomEvent(const std::string& eventKey) {
    // The key has to match exactly, case included.
    return customEvent.Find([&](const Ref<KeyEventSetting>& setting) { return setting->eventKey == eventKey; });
}

// An own limit replaces the project's, whether or not it limits anything.
int GoodsDefinition::QuantityLimit() {
    // With `ownLimitQuantity` on and `limitQuantity` off, the result is -1 even if the settings
    // cap an inventory at 50. With both on and `quantityLimit` left at its default, it is 99.
    if (ownLimitQuantity) {
        return limitQuantity ? quantityLimit : -1;
    }
    auto settings = Qarn::InventorySettings();
    // A cap of 0 comes back as 0, so callers have to compare with -1 to learn whether there is a
    // limit.
    return settings->limitQuantity ? settings->quantityLimit : -1;
}

int GoodsDefinition::StackLimit() {
    // Has flags of its own, so a definition can set its stack cap and still take the inventory cap
    // from the settings. The two are not compared here: a stack cap of 99 can stand beside an
    // inventory cap of 10.
    if (ownStackLimitQuantity) {
        return limitStackQuantity ? stackQuantityLimit : -1;
    }
    auto settings = Qarn::InventorySettings();
    return settings->limitStackQuantity ? settings->stackQuantityLimit : -1;
}

}  // namespace QarnFramework
