#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(NumberFormatSettings, BaseData) {
    QARN_STORED(statusValueFormat, statusValuePercentFormat, attackAttributeFormat, defenceAttributeFormat,
                baseLevelFormat, classLevelFormat, abilityLevelFormat, weaponLevelFormat, armorLevelFormat,
                currencyQuantityFormat, itemQuantityFormat, weaponQuantityFormat, armorQuantityFormat,
                aiBehaviourQuantityFormat, aiRulesetQuantityFormat, craftingRecipeQuantityFormat, factionSympathyFormat,
                intNumberFormat, floatNumberFormat, floatVariableFormat);
}

}  // namespace QarnFramework
