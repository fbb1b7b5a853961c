/*
 * Declares the patterns for displayed numbers, with defaults that hold until others are loaded or
 * set, and the helpers that apply some of them.
 */
#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The patterns that displayed numbers are written with.
class NumberFormatSettings : public BaseData {
    QARN_DECLARE(NumberFormatSettings);

public:
    // These initialisers are repeated in `Reset`. Change both together, or a reset object will
    // differ from a new one.
    std::string statusValueFormat = "0";
    std::string statusValuePercentFormat = "0";
    std::string attackAttributeFormat = "0";
    std::string defenceAttributeFormat = "0";
    std::string baseLevelFormat = "0";
    std::string classLevelFormat = "0";
    std::string abilityLevelFormat = "0";
    std::string weaponLevelFormat = "0";
    std::string armorLevelFormat = "0";
    std::string currencyQuantityFormat = "0";
    std::string itemQuantityFormat = "0";
    std::string weaponQuantityFormat = "0";
    std::string armorQuantityFormat = "0";
    std::string aiBehaviourQuantityFormat = "0";
    std::string aiRulesetQuantityFormat = "0";
    std::string craftingRecipeQuantityFormat = "0";
    std::string factionSympathyFormat = "0";
    std::string intNumberFormat = "0";
    std::string floatNumberFormat = "0.0";
    std::string floatVariableFormat = "0";

    std::string FormatInt(int value);
    std::string FormatFloat(float value);
    // Takes a float just as `FormatFloat` does but reads another pattern, so swapping the two
    // changes the text shown.
    std::string FormatVariable(float value);
    std::string FormatSympathy(float value);
    void Reset();
};

}  // namespace QarnFramework
