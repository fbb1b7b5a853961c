/*
 * Holds the patterns and separators for wording combatants, with defaults that give plain names
 * joined by commas.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Words one combatant, or a list of them.
class CombatantNamesDisplay : public BaseData {
    QARN_DECLARE(CombatantNamesDisplay);

public:
    bool onlyFirst = false;
    List<std::string> firstTargetText = PerLanguage("%n");
    bool lineSeparation = false;
    std::string separation = ", ";
    List<std::string> combatantText = PerLanguage("%n");
    List<std::string> noCombatantsText = PerLanguage("");

    std::string GetName(Ref<Combatant> combatant) const;
    std::string GetNames(const List<Ref<Combatant>>& combatants) const;
    // The combatant must be present; GetName and GetNames check this before they call. `pattern`
    // is already in the current language.
    std::string GetText(const std::string& pattern, Ref<Combatant> combatant) const;
};

}  // namespace QarnFramework
