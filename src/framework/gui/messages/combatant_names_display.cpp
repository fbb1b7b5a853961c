/*
 * Builds the wording for one combatant or a list from patterns in the current language. GetName
 * and GetNames choose the pattern and deal with absent combatants, then leave the filling of codes
 * to GetText. With `onlyFirst` a list is reduced to its first present combatant; otherwise the
 * texts are joined in list order.
 */
#include "framework/gui/messages/combatant_names_display.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/core/data_type.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(CombatantNamesDisplay, BaseData) {
    QARN_STORED_WITH(firstTargetText, Per(QarnDataType::Language));
    QARN_STORED_WITH(combatantText, Per(QarnDataType::Language));
    QARN_STORED_WITH(noCombatantsText, Per(QarnDataType::Language));
    QARN_STORED(onlyFirst, lineSeparation, separation);
    QARN_MEANS(firstTargetText,
               "The text of the first combatant alone, with `onlyFirst`; content codes name the combatant, with `c` "
               "its class and `t` its type.");
    QARN_MEANS(combatantText,
               "The text of each combatant named; content codes name the combatant, with `c` its class and `t` its "
               "type.");
    QARN_MEANS(noCombatantsText, "The text shown when there is no combatant to name.");
    QARN_MEANS(onlyFirst, "Only the first combatant is named, by `firstTargetText`; off, each one by `combatantText`.");
    QARN_MEANS(lineSeparation,
               "Each combatant's text stands on a line of its own; off, they are joined by `separation`.");
    QARN_MEANS(separation, "The text between two combatants' texts, with `lineSeparation` off.");
}

// Needs a combatant. The passes run on each other's results: class codes first, then type codes,
// then those of the combatant, so text put in by one pass is also searched by the next.
std::string CombatantNamesDisplay::GetText(const std::string& pattern, Ref<Combatant> combatant) const {
    std::string text = ReplaceContentCodes(pattern, "c", combatant->Class()->Current());
    text = ReplaceContentCodes(std::move(text), "t", combatant->GetTypeContent());
    return ReplaceContentCodes(std::move(text), "", combatant);
}

// Uses the same pattern that GetNames would use for a list holding just this combatant.
std::string CombatantNamesDisplay::GetName(Ref<Combatant> combatant) const {
    if (!combatant) {
        return CurrentText(noCombatantsText);
    }
    return GetText(CurrentText(onlyFirst ? firstTargetText : combatantText), combatant);
}

std::string CombatantNamesDisplay::GetNames(const List<Ref<Combatant>>& combatants) const {
    if (combatants.IsEmpty()) {
        return CurrentText(noCombatantsText);
    }
    if (onlyFirst) {
        // Empty entries are skipped, so a list of nothing, Wolf and Bat is worded as Wolf; if no
        // entry is present, `noCombatantsText` is used.
        auto first = combatants.Find([](Ref<Combatant> combatant) { return !combatant.IsNull(); });
        return first ? GetText(CurrentText(firstTargetText), first) : CurrentText(noCombatantsText);
    }
    // Handled apart from the loop so that a single empty entry gives `noCombatantsText`.
    if (combatants.Count() == 1) {
        return combatants[0] ? GetText(CurrentText(combatantText), combatants[0]) : CurrentText(noCombatantsText);
    }
    // Looked up once, as the language is the same for the whole list. With the default pattern and
    // separation, Wolf, an empty entry and Bat become "Wolf, Bat", with no separator left for the
    // gap.
    const std::string pattern = CurrentText(combatantText);
    List<std::string> names;
    for (auto combatant : combatants) {
        if (combatant) {
            names.Add(GetText(pattern, combatant));
        }
    }
    return Text::Join(names, lineSeparation ? "\n" : separation);
}

}  // namespace QarnFramework
