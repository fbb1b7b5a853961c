/*
 * Registers the stored fields of both settings classes and runs the project's own text codes over
 * a text. The codes work in place and in list order, so a later code also sees what an earlier one
 * put in.
 */
#include "framework/values/text/text_settings.h"

#include "framework/values/text/custom_text_code.h"

namespace QarnFramework {

QARN_CLASS(TextCodeSettings, BaseSettings) {
    QARN_STORED(textCode);
    QARN_MEANS(textCode, "Text codes of the whole game, replaced in every text shown after the built-in codes.");
}

QARN_CLASS(TextDisplaySettings, BaseSettings) {
    QARN_STORED(numberFormatting, combatantChoice, combatantNameList, useCostDisplay, bonusDisplay, targetInfoDisplay);
    QARN_MEANS(numberFormatting, "How the numbers the game shows are written.");
    QARN_MEANS(combatantChoice, "How combatants are laid out as choices, where a selection has no layout of its own.");
    QARN_MEANS(combatantNameList, "How lists of combatants' names are written.");
    QARN_MEANS(useCostDisplay, "How what an ability or item costs to use is written.");
    QARN_MEANS(bonusDisplay, "How the bonuses of equipment, effects and the rest are written.");
    QARN_MEANS(targetInfoDisplay, "How the targets of an action are written in its information.");
}

void TextCodeSettings::ReplaceCustomTextCodes(std::string& text) {
    for (auto code : textCode) {
        // Entries of the list can be null and are skipped.
        if (code) {
            code->Replace(text, Origin());
        }
    }
}

List<std::string> TextCodeSettings::GetTextCodes() {
    // A null entry yields an empty string rather than being dropped, so a position in the result
    // matches the same position in textCode.
    return textCode.Map([](const Ref<CustomTextCode>& code) { return code ? code->textCode : std::string(); });
}

}  // namespace QarnFramework
