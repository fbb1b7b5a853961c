#include "framework/items/definitions/crafting_recipe_layout.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CraftingRecipeLayout, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED_WITH(ingredientText, Per(QarnDataType::Language));
    QARN_STORED_WITH(ingNotAvailText, Per(QarnDataType::Language));
    QARN_STORED_WITH(outcomeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(outNotAvailText, Per(QarnDataType::Language));
    QARN_STORED(useTitle, ingSkipZeroQuantity, ingSepLine, ingSeparator, useIngNotAvail, outSkipZeroQuantity,
                outSepLine, outSeparator, useOutNotAvail);
}

}  // namespace QarnFramework
