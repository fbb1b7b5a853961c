#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(NumberFormatSettings, BaseData) {
    QARN_STORED(statusValueFormat, statusValuePercentFormat, attackAttributeFormat, defenceAttributeFormat,
                baseLevelFormat, classLevelFormat, abilityLevelFormat, weaponLevelFormat, armorLevelFormat,
                currencyQuantityFormat, itemQuantityFormat, weaponQuantityFormat, armorQuantityFormat,
                aiBehaviourQuantityFormat, aiRulesetQuantityFormat, craftingRecipeQuantityFormat, factionSympathyFormat,
                intNumberFormat, floatNumberFormat, floatVariableFormat);
}

std::string NumberFormatSettings::FormatInt(int value) {
    return FormatNumber(value, intNumberFormat);
}

std::string NumberFormatSettings::FormatFloat(float value) {
    return FormatNumber(value, floatNumberFormat);
}

std::string NumberFormatSettings::FormatVariable(float value) {
    return FormatNumber(value, floatVariableFormat);
}

std::string NumberFormatSettings::FormatSympathy(float value) {
    return FormatNumber(value, factionSympathyFormat);
}

void NumberFormatSettings::Reset() {
    for (std::string* pattern :
         {&statusValueFormat, &statusValuePercentFormat, &attackAttributeFormat, &defenceAttributeFormat,
          &baseLevelFormat, &classLevelFormat, &abilityLevelFormat, &weaponLevelFormat, &armorLevelFormat,
          &currencyQuantityFormat, &itemQuantityFormat, &weaponQuantityFormat, &armorQuantityFormat,
          &aiBehaviourQuantityFormat, &aiRulesetQuantityFormat, &craftingRecipeQuantityFormat, &factionSympathyFormat,
          &intNumberFormat, &floatVariableFormat}) {
        *pattern = "0";
    }
    floatNumberFormat = "0.0";
}

}  // namespace QarnFramework
