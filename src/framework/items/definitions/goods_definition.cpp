#include "framework/items/definitions/goods_definition.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/settings/registries/item_registries.h"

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

// Older data had only a choice between stacking automatically and adding.
void GoodsDefinition::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    static const DataKey kOverrideAutoStack("overrideAutoStack");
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
    return customEvent.Find([&](const Ref<KeyEventSetting>& setting) { return setting->eventKey == eventKey; });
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
