/*
 * Answers GetIconTextCode with Unbuilt::Result, given the return type declared in the header and a
 * label naming the method.
 */
#include "framework/combatants/core/combatant_type.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::CombatantType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantType&>().GetIconTextCode())>(
        "CombatantType.GetIconTextCode");
}
