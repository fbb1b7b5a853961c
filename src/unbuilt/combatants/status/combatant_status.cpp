/*
 * Routes death checks, level-up checks, death state and regeneration for a combatant to
 * Unbuilt::Result under text labels. No method here calls another: CheckDeath does not go on to
 * SetDeathState, so a caller cannot count on one triggering the other through this code.
 */
#include "framework/combatants/status/combatant_status.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantStatus::CheckDeath()
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath())>(
        "CombatantStatus.CheckDeath");
}

auto QarnFramework::CombatantStatus::CheckDeath(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Passing a combatant selects this overload. It does not fall back on the version without
    // arguments, though both use one label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantStatus.CheckDeath");
}

// The spelled-out type is what std::string means in libstdc++ with its newer string ABI, so this
// signature depends on that library setup. The reference is not const, so a caller has to pass a
// named string; a literal or temporary will not bind.
auto QarnFramework::CombatantStatus::CheckLevelUp(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().CheckLevelUp(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().CheckLevelUp(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "CombatantStatus.CheckLevelUp");
}

auto QarnFramework::CombatantStatus::SetDeathState(QarnFramework::CombatantDeathState a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().SetDeathState(
        std::declval<QarnFramework::CombatantDeathState>())) {
    // The new state goes no further than this method, and no member is assigned here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().SetDeathState(
        std::declval<QarnFramework::CombatantDeathState>()))>("CombatantStatus.SetDeathState");
}

auto QarnFramework::CombatantStatus::Regenerate(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().Regenerate(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().Regenerate(std::declval<bool>()))>(
        "CombatantStatus.Regenerate");
}
