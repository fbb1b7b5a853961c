#include "framework/combatants/effects/combatant_effects.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantEffects::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantEffects.LoadGame");
}

auto QarnFramework::CombatantEffects::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().SaveGame())>(
        "CombatantEffects.SaveGame");
}

auto QarnFramework::CombatantEffects::CheckTime(float a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().CheckTime(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().CheckTime(std::declval<float>()))>(
        "CombatantEffects.CheckTime");
}

auto QarnFramework::CombatantEffects::FireChecks()
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().FireChecks()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().FireChecks())>(
        "CombatantEffects.FireChecks");
}

auto QarnFramework::CombatantEffects::SetStartEffects()
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().SetStartEffects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().SetStartEffects())>(
        "CombatantEffects.SetStartEffects");
}
