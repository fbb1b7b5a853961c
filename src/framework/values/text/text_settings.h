/*
 * Declares two settings assets for text: one holds the project's own codes, the other the formats
 * and layouts used to write numbers, names, costs and bonuses.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/project/project_asset.h"
#include "framework/gui/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/base_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class TextCodeSettings : public BaseSettings {
    QARN_DECLARE(TextCodeSettings);

public:
    // The order matters, since ReplaceCustomTextCodes applies the entries from first to last to
    // the same string.
    List<Ref<CustomTextCode>> textCode;

    std::string FILENAME() override { return "textCodes"; }
    void ReplaceCustomTextCodes(std::string& text);
    List<std::string> GetTextCodes();
};

/// How numbers, costs, bonuses and combatants are written wherever the interface shows them.
class TextDisplaySettings : public BaseSettings {
    QARN_DECLARE(TextDisplaySettings);

public:
    // This and the displays below start with a default object, so code such as the number
    // formatting in text substitution dereferences them without a null test.
    Ref<NumberFormatSettings> numberFormatting = MakeDefault();
    Ref<CombatantChoiceLayout> combatantChoice = MakeDefault();
    Ref<CombatantNamesDisplay> combatantNameList = MakeDefault();
    Ref<UseCostDisplay> useCostDisplay = MakeDefault();
    Ref<BonusDisplay> bonusDisplay = MakeDefault();
    Ref<TargetInformationDisplay> targetInfoDisplay = MakeDefault();

    std::string FILENAME() override { return "textDisplaySettings"; }
};

}  // namespace QarnFramework
