/*
 * Declares the price record whose two formulas are evaluated for a combatant when a price is asked
 * for.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// What one unit costs and fetches, in the first currency.
class PriceSettings : public BaseData {
    QARN_DECLARE(PriceSettings);

public:
    Ref<FloatValue> buyPriceValue = Make<FloatValue>(50.0f);
    bool sellable = false;
    Ref<FloatValue> sellPriceValue = Make<FloatValue>(50.0f);
    // With the defaults, switching on `sellable` alone gives a selling price of 50 percent of 50,
    // which is 25.
    ValueSetter sellSetter = ValueSetter::Percent;
    Rounding rounding = Rounding::Round;

    void SetData(Ref<DataObject> data) override;

    int GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    int GetSellPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
