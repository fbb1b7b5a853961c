#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The text in the game's current language, or in the first language when it has none for that one.
std::string CurrentText(const List<std::string>& texts);

/// Fills "%<prefix>n", "%<prefix>sn", "%<prefix>d" and "%<prefix>i" (in that order) with the name, short name,
/// description and icon code of `content`, or with nothing when there is no content. Without `withShortName` the short
/// name code is left as it is.
std::string ReplaceContentCodes(std::string text, std::string_view prefix, Ref<IContentSimple> content,
                                bool withShortName = true);

/// The codes of a content, then those of its type with the prefix "t"; all of them empty without a content.
std::string ReplaceTypedContentCodes(std::string text, Ref<IContent> content);

/// The codes of a combatant, its type and its current class ("%n", "%tn", "%cn" and their kin), then "%lvl" and
/// "%clvl".
std::string ReplaceCombatantCodes(std::string text, Ref<Combatant> combatant);

}  // namespace QarnFramework
