/*
 * Keeps the project-wide patterns that numbers are written with, one for each kind of number. The
 * formatting methods each pair their value with one pattern and leave the writing to
 * `FormatNumber`; the remaining patterns are only stored and reset here. A pattern's name appears
 * in the stored list, in its meaning and in `Reset`, so adding one means touching all three
 * besides the class.
 */
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(NumberFormatSettings, BaseData) {
    // All twenty patterns of the class are listed; a new one must join them to be stored like the
    // rest.
    QARN_STORED(statusValueFormat, statusValuePercentFormat, attackAttributeFormat, defenceAttributeFormat,
                baseLevelFormat, classLevelFormat, abilityLevelFormat, weaponLevelFormat, armorLevelFormat,
                currencyQuantityFormat, itemQuantityFormat, weaponQuantityFormat, armorQuantityFormat,
                aiBehaviourQuantityFormat, aiRulesetQuantityFormat, craftingRecipeQuantityFormat, factionSympathyFormat,
                intNumberFormat, floatNumberFormat, floatVariableFormat);
    // The pattern characters are explained only in this text. The meanings below point back to
    // `statusValueFormat`, so the explanation has to move with them if this field is renamed or
    // removed.
    QARN_MEANS(statusValueFormat,
               "How status values are written, where nothing gives its own pattern (\"0\" a digit always shown, \"#\" "
               "one shown if it matters, \".\" the point, \",\" thousands).");
    QARN_MEANS(statusValuePercentFormat,
               "How status values shown as percentages are written, where nothing gives its own pattern; the pattern "
               "of `statusValueFormat`.");
    QARN_MEANS(
        attackAttributeFormat,
        "How attack attributes are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        defenceAttributeFormat,
        "How defence attributes are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        baseLevelFormat,
        "How combatants' levels are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        classLevelFormat,
        "How class levels are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        abilityLevelFormat,
        "How ability levels are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        weaponLevelFormat,
        "How weapon levels are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        armorLevelFormat,
        "How armour levels are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        currencyQuantityFormat,
        "How amounts of money are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        itemQuantityFormat,
        "How item quantities are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        weaponQuantityFormat,
        "How weapon quantities are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(
        armorQuantityFormat,
        "How armour quantities are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(aiBehaviourQuantityFormat,
               "How AI behaviour quantities are written, where nothing gives its own pattern; the pattern of "
               "`statusValueFormat`.");
    QARN_MEANS(aiRulesetQuantityFormat,
               "How AI ruleset quantities are written, where nothing gives its own pattern; the pattern of "
               "`statusValueFormat`.");
    QARN_MEANS(craftingRecipeQuantityFormat,
               "How crafting recipe quantities are written, where nothing gives its own pattern; the pattern of "
               "`statusValueFormat`.");
    QARN_MEANS(
        factionSympathyFormat,
        "How faction sympathy are written, where nothing gives its own pattern; the pattern of `statusValueFormat`.");
    QARN_MEANS(intNumberFormat,
               "How whole numbers shown in HUDs and texts are written, where nothing gives its own pattern; the "
               "pattern of `statusValueFormat`.");
    QARN_MEANS(floatNumberFormat,
               "How decimal numbers shown in HUDs and texts are written, where nothing gives its own pattern; the "
               "pattern of `statusValueFormat`.");
    // Kept apart from `floatNumberFormat`: under the defaults the same 2.0 is written "2" as a
    // variable and "2.0" as a decimal number.
    QARN_MEANS(floatVariableFormat,
               "How number variables put into texts are written, where nothing gives its own pattern; the pattern of "
               "`statusValueFormat`.");
}

std::string NumberFormatSettings::FormatInt(int value) {
    // With the default "0", 7 is written "7" and 0 is still written "0", since that digit is
    // always shown.
    return FormatNumber(value, intNumberFormat);
}

std::string NumberFormatSettings::FormatFloat(float value) {
    // With the default "0.0", 2.5 is written "2.5" and 3 is written "3.0".
    return FormatNumber(value, floatNumberFormat);
}

std::string NumberFormatSettings::FormatVariable(float value) {
    // The default pattern has no decimal place, so a variable holding 2.25 is written "2" until
    // the project sets a pattern with a point, such as "0.00".
    return FormatNumber(value, floatVariableFormat);
}

std::string NumberFormatSettings::FormatSympathy(float value) {
    // Sympathy is a float, but its default pattern shows whole numbers: a rise from 2.0 to 2.2
    // leaves the text at "2".
    return FormatNumber(value, factionSympathyFormat);
}

// Overwrites whatever patterns the project has set; nothing of them is kept to return to.
void NumberFormatSettings::Reset() {
    // The list holds pointers so that the loop writes to the members themselves. A list of strings
    // would hold copies, and the assignment would never reach the fields.
    for (std::string* pattern :
         {&statusValueFormat, &statusValuePercentFormat, &attackAttributeFormat, &defenceAttributeFormat,
          &baseLevelFormat, &classLevelFormat, &abilityLevelFormat, &weaponLevelFormat, &armorLevelFormat,
          &currencyQuantityFormat, &itemQuantityFormat, &weaponQuantityFormat, &armorQuantityFormat,
          &aiBehaviourQuantityFormat, &aiRulesetQuantityFormat, &craftingRecipeQuantityFormat, &factionSympathyFormat,
          &intNumberFormat, &floatVariableFormat}) {
        *pattern = "0";
    }
    // Set outside the loop because this is the one pattern whose default has a decimal place.
    // Among the others it would become "0", and 1.5 would lose its fraction.
    floatNumberFormat = "0.0";
}

}  // namespace QarnFramework
