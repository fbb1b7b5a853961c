#include "framework/menu/dialogues/quantity_selection.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(QuantityDefault, BaseData) {
    QARN_STORED_WITH(quantitySelection, Id(QarnDataType::QuantitySelection));
    QARN_STORED(minimum);
}

QARN_CLASS(QuantityCall, BaseData) {
    QARN_STORED(type, selection);
}

QARN_CLASS(QuantityButtons, BaseData) {
    QARN_STORED(change, loop, hideButtons, isButton, increase, decrease);
}

QARN_CLASS(QuantitySelection, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(topMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(bottomMessage, Per(QarnDataType::Language));
    QARN_STORED(name, useTitle, type, horizontal, vertical);
    QARN_HOLDS(data, box);
}

// Settling the quantity

namespace {

Ref<QuantityDefault> DefaultQuantityOf(QuantitySelectionMode mode) {
    auto settings = Qarn::MenuSettings();
    switch (mode) {
        case QuantitySelectionMode::Remove:
            return settings->quantityRemove;
        case QuantitySelectionMode::Drop:
            return settings->quantityDrop;
        case QuantitySelectionMode::Give:
            return settings->quantityGive;
        case QuantitySelectionMode::Buy:
            return settings->quantityBuy;
        case QuantitySelectionMode::Sell:
            return settings->quantitySell;
    }
    return {};
}

}  // namespace

Ref<QuantitySelection> QuantityCall::Call(Ref<QuantityData> data) const {
    switch (type) {
        case QuantityType::One:
            data->quantity = 1;
            data->Execute();
            return {};
        case QuantityType::All:
            data->quantity = data->maxQuantity;
            data->Execute();
            return {};
        case QuantityType::Select:
            return selection ? selection->Call(data) : CallDefault(data);
        default:
            return CallDefault(data);
    }
}

Ref<QuantitySelection> QuantityCall::CallDefault(Ref<QuantityData> data) {
    auto byMode = DefaultQuantityOf(data->mode);
    return byMode ? byMode->Call(data) : Ref<QuantitySelection>();
}

// Older data named the selection by "id".
void QuantityDefault::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    data->Get("id", quantitySelection);
}

Ref<QuantitySelection> QuantityDefault::Call(Ref<QuantityData> data) const {
    const int held = data->shortcut->Quantity();
    if (held >= 1 && held < minimum) {
        data->quantity = 1;
        data->Execute();
        return {};
    }
    auto dialogue = Qarn::QuantitySelections()->Get(quantitySelection);
    dialogue->Show(data);
    return dialogue;
}

}  // namespace QarnFramework
