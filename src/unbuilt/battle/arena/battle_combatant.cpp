/*
 * Defines two parameterless methods that each return what Unbuilt::Result gives for their own
 * declared return type, passing a "Class.Method" label and reading no member of the object
 * themselves.
 */
#include "framework/battle/arena/battle_combatant.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleCombatant::OnBeforeStore()
    -> decltype(std::declval<QarnFramework::BattleCombatant&>().OnBeforeStore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCombatant&>().OnBeforeStore())>(
        "BattleCombatant.OnBeforeStore");
}

auto QarnFramework::BattleCombatant::OnLoaded()
    -> decltype(std::declval<QarnFramework::BattleCombatant&>().OnLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCombatant&>().OnLoaded())>(
        "BattleCombatant.OnLoaded");
}
