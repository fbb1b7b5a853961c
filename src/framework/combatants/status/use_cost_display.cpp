#include "framework/combatants/status/use_cost_display.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(UseCostDisplay, BaseData) {
    QARN_STORED_WITH(minMaxRangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(setChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(useCount, Per(QarnDataType::Language));
    QARN_STORED_WITH(actionCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(weaponCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(armorCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(currencyCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(aiBehaviourCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(aiRulesetCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(craftingRecipeCost, Per(QarnDataType::Language));
    QARN_STORED(lineSeparation, separation, useMinMaxRangeText, useCountFirst, showZeroActionCost, actionCostFirst,
                actionCostFormat, actionCostBattleType);
}

}  // namespace QarnFramework
