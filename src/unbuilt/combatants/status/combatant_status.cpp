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
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantStatus.CheckDeath");
}

auto QarnFramework::CombatantStatus::CheckLevelUp(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().CheckLevelUp(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().CheckLevelUp(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "CombatantStatus.CheckLevelUp");
}

auto QarnFramework::CombatantStatus::CheckDeath()
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().CheckDeath())>(
        "CombatantStatus.CheckDeath");
}

QarnFramework::CombatantStatus::CombatantStatus(Foundation::Ref<QarnFramework::Combatant> a0) {}

auto QarnFramework::CombatantStatus::Init(int a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().Init(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().Init(std::declval<int>()))>(
        "CombatantStatus.Init");
}

auto QarnFramework::CombatantStatus::MaxLevel()
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().MaxLevel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().MaxLevel())>(
        "CombatantStatus.MaxLevel");
}

auto QarnFramework::CombatantStatus::ResetStatus(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().ResetStatus(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().ResetStatus(std::declval<bool>()))>(
        "CombatantStatus.ResetStatus");
}

auto QarnFramework::CombatantStatus::SetConsumableStartValues()
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().SetConsumableStartValues()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().SetConsumableStartValues())>(
        "CombatantStatus.SetConsumableStartValues");
}

auto QarnFramework::CombatantStatus::SetDeathState(QarnFramework::CombatantDeathState a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().SetDeathState(
        std::declval<QarnFramework::CombatantDeathState>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().SetDeathState(
        std::declval<QarnFramework::CombatantDeathState>()))>("CombatantStatus.SetDeathState");
}

auto QarnFramework::CombatantStatus::Tick(float a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().Tick(std::declval<float>()))>(
        "CombatantStatus.Tick");
}

auto QarnFramework::CombatantStatus::UpdatePreview()
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().UpdatePreview()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().UpdatePreview())>(
        "CombatantStatus.UpdatePreview");
}
