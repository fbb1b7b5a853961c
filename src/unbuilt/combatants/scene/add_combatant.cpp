#include "framework/combatants/scene/add_combatant.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AddCombatant::GetBattleComponent(Engine::Vector3 const& a0, Engine::Vector3 const& a1,
                                                     Foundation::Ref<QarnFramework::AutoStartBattleSettings> a2)
    -> decltype(std::declval<QarnFramework::AddCombatant&>().GetBattleComponent(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Foundation::Ref<QarnFramework::AutoStartBattleSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddCombatant&>().GetBattleComponent(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Foundation::Ref<QarnFramework::AutoStartBattleSettings>>()))>("AddCombatant.GetBattleComponent");
}

auto QarnFramework::AddCombatant::OnDestroyed()
    -> decltype(std::declval<QarnFramework::AddCombatant&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddCombatant&>().OnDestroyed())>(
        "AddCombatant.OnDestroyed");
}

auto QarnFramework::AddCombatant::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::AddCombatant&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddCombatant&>().OnFirstFrame())>(
        "AddCombatant.OnFirstFrame");
}

auto QarnFramework::AddCombatant::StoreSpawned()
    -> decltype(std::declval<QarnFramework::AddCombatant&>().StoreSpawned()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddCombatant&>().StoreSpawned())>(
        "AddCombatant.StoreSpawned");
}
