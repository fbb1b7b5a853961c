/*
 * Gets the result of GetNames from Unbuilt::Result, without walking the combatant list.
 */
#include "framework/gui/messages/combatant_names_display.h"

#include "unbuilt/unbuilt.h"

// The list is taken by const reference, so it is not copied for the call, and an empty list
// follows the same path as a full one.
auto QarnFramework::CombatantNamesDisplay::GetNames(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0) const
    -> decltype(std::declval<const QarnFramework::CombatantNamesDisplay&>().GetNames(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CombatantNamesDisplay&>().GetNames(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "CombatantNamesDisplay.GetNames");
}
