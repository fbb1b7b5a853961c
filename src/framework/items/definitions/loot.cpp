#include "framework/items/definitions/loot.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LootTable, BaseData) {
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED(minLevel, maxLevel, isClassLevel, useVarCon, varConOrigin, variableCondition, useVarSet,
                varSetOnlyOnDrop, varSetOrigin, variableSetter, getRandom, itemDrop);
}

QARN_CLASS(CustomLootSettings, BaseData) {
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
    QARN_STORED(useQuantity, requireQuantity, quantityKey, useVariableCondition, variableCondition, portrait);
}

QARN_CLASS(Loot, BaseIndexData) {
    QARN_STORED(name, useFirstFoundTable, table);
}

}  // namespace QarnFramework
