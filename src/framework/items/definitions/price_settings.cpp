/*
 * Registers the stored keys of a price record, loads them and turns them into whole prices of 0 or
 * more. SetData lets the base class read the data first and then replaces both values if it finds
 * the integer keys. Each getter evaluates the values anew for the given user, so a price may
 * differ between combatants and calls.
 */
#include "framework/items/definitions/price_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(PriceSettings, BaseData) {
    QARN_STORED(buyPriceValue, sellable, sellPriceValue, sellSetter, rounding);
    QARN_MEANS(buyPriceValue, "What buying one costs in a shop, worked out for the buyer; never below 0.");
    QARN_MEANS(sellable, "It can be sold in shops; off, it sells for nothing and shops do not take it.");
    QARN_MEANS(sellPriceValue,
               "What selling one gives: an amount, or a percentage of the buying price, by `sellSetter`.");
    QARN_MEANS(sellSetter, "Whether `sellPriceValue` is the amount itself or a percentage of `buyPriceValue`.");
    QARN_MEANS(rounding, "How a selling price worked out as a percentage is rounded.");
}

// Older data gave both prices as plain numbers.
void PriceSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kBuyPrice("buyPrice");
    int buyPrice = 0;
    // An integer `buyPrice` switches both values to the old layout at once: a `buyPrice` of 120
    // without a `sellPrice` becomes 120 and 50.
    if (data->Get(kBuyPrice, buyPrice)) {
        buyPriceValue = Make<FloatValue>(static_cast<float>(buyPrice));
        sellPriceValue = Make<FloatValue>(static_cast<float>(data->GetOr("sellPrice", 50)));
    }
}

int PriceSettings::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                               Ref<SelectedDataHandler> selectedData) {
    return std::max(0, ToInt(buyPriceValue->GetValue(user, user, localVariables, selectedData)));
}

int PriceSettings::GetSellPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    if (!sellable) {
        return 0;
    }
    if (sellSetter == ValueSetter::Value) {
        // An outright amount leaves the buying price and `rounding` out of it.
        return std::max(0, ToInt(sellPriceValue->GetValue(user, user, localVariables, selectedData)));
    }
    // The buy price is worked out before the percentage, which matters where either draws a random number.
    const float buy = buyPriceValue->GetValue(user, user, localVariables, selectedData);
    const float percent = sellPriceValue->GetValue(user, user, localVariables, selectedData);
    // This uses the unrounded, unclamped buying price, not the result of GetBuyPrice. A price of
    // 25 at 50 percent gives 12.5, which `rounding` settles before it becomes an int.
    return std::max(0, ToInt(ValueHelper::GetRounded(buy * percent / 100, rounding)));
}

}  // namespace QarnFramework
