#include "framework/gui/text/quantity_text.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(QuantityText, BaseData) {
    QARN_STORED_WITH(quantityText, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityTextZero, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityTextOne, Per(QarnDataType::Language));
    QARN_STORED(useQuantityZeroText, useQuantityOneText);
}

QARN_CLASS(QuantityTextSettings, BaseData) {
    QARN_STORED(defaultText, ownAIBehaviourText, aiBehaviourText, ownAIRulesetText, aiRulesetText,
                ownCraftingRecipeText, craftingRecipeText, ownCurrencyText, currencyText, ownEquipmentText,
                equipmentText, ownItemText, itemText);
}

}  // namespace QarnFramework
