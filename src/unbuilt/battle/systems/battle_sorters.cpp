/*
 * Defines the two-combatant comparison of CombatantScreenSorter as a single call to
 * Unbuilt::Result.
 */
#include "framework/battle/systems/battle_sorters.h"

#include "unbuilt/unbuilt.h"

// The query uses a const reference to match the const member. On a non-const object, a non-const
// overload would be preferred if one were declared, and its return type could be taken instead.
auto QarnFramework::CombatantScreenSorter::Compare(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1) const
    -> decltype(std::declval<const QarnFramework::CombatantScreenSorter&>().Compare(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CombatantScreenSorter&>().Compare(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantScreenSorter.Compare");
}
