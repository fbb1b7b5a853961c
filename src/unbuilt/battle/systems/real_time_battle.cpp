/*
 * Defines RealTimeBattle members that take no arguments and each return the outcome of one
 * Unbuilt::Result call, typed by the class declaration and labelled with the member's name.
 */
#include "framework/battle/systems/real_time_battle.h"

#include "unbuilt/unbuilt.h"

// ActiveTimeBattle has a member of the same name and shape; the class prefix in the string
// separates the two.
auto QarnFramework::RealTimeBattle::DoCombatantTick()
    -> decltype(std::declval<QarnFramework::RealTimeBattle&>().DoCombatantTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattle&>().DoCombatantTick())>(
        "RealTimeBattle.DoCombatantTick");
}

auto QarnFramework::RealTimeBattle::PerformNextActionNow()
    -> decltype(std::declval<QarnFramework::RealTimeBattle&>().PerformNextActionNow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattle&>().PerformNextActionNow())>(
        "RealTimeBattle.PerformNextActionNow");
}

auto QarnFramework::RealTimeBattle::SelectingCombatant()
    -> decltype(std::declval<QarnFramework::RealTimeBattle&>().SelectingCombatant()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattle&>().SelectingCombatant())>(
        "RealTimeBattle.SelectingCombatant");
}

// Tick does not call DoCombatantTick or PerformNextActionNow in its body, so no order between
// these members is set here.
auto QarnFramework::RealTimeBattle::Tick() -> decltype(std::declval<QarnFramework::RealTimeBattle&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattle&>().Tick())>("RealTimeBattle.Tick");
}
