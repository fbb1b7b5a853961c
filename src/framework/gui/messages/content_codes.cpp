/*
 * Replaces `%` codes in texts with the names, descriptions, icons and levels of game content.
 * `ReplaceContentCodes` is the base the other two replacers build on, calling it once for each
 * prefix and passing the text along.
 */
#include "framework/gui/messages/content_codes.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/content.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

std::string CurrentText(const List<std::string>& texts) {
    // In a list with one entry, language 2 falls back to entry 0.
    return texts.GetOr(CurrentLanguage(), texts.GetOr(0));
}

std::string ReplaceContentCodes(std::string text, std::string_view prefix, Ref<IContentSimple> content,
                                bool withShortName) {
    // Prefix `u` and letter `sn` give `%usn`; an empty prefix gives `%sn`.
    const auto code = [prefix](std::string_view letter) { return "%" + std::string(prefix) + std::string(letter); };
    text = Text::Replace(std::move(text), code("n"), content ? content->GetName() : std::string());
    if (withShortName) {
        text = Text::Replace(std::move(text), code("sn"), content ? content->GetShortName() : std::string());
    }
    text = Text::Replace(std::move(text), code("d"), content ? content->GetDescription() : std::string());
    return Text::Replace(std::move(text), code("i"), content ? content->GetIconTextCode() : std::string());
}

std::string ReplaceTypedContentCodes(std::string text, Ref<IContent> content) {
    text = ReplaceContentCodes(std::move(text), "", content);
    return ReplaceContentCodes(std::move(text), "t", content ? content->GetTypeContent() : Ref<IContentSimple>());
}

// Needs a combatant: unlike the content replacers, it reads the type, class and status without a
// null test.
std::string ReplaceCombatantCodes(std::string text, Ref<Combatant> combatant) {
    text = ReplaceContentCodes(std::move(text), "", combatant);
    text = ReplaceContentCodes(std::move(text), "t", combatant->GetTypeContent());
    text = ReplaceContentCodes(std::move(text), "c", combatant->Class()->Current());
    text = Text::Replace(std::move(text), "%lvl", combatant->Status()->LevelFormatted());
    // `%lvl` cannot match inside `%clvl`, as the percent sign belongs to the code.
    return Text::Replace(std::move(text), "%clvl", combatant->Class()->LevelFormatted());
}

}  // namespace QarnFramework
