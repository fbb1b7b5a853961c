#include "framework/combatants/scene/combatant_despawner.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantDespawner::AddCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().AddCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().AddCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantDespawner.AddCombatant");
}

auto QarnFramework::CombatantDespawner::OnDisabled()
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().OnDisabled())>(
        "CombatantDespawner.OnDisabled");
}

auto QarnFramework::CombatantDespawner::OnEnabled()
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().OnEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().OnEnabled())>(
        "CombatantDespawner.OnEnabled");
}

auto QarnFramework::CombatantDespawner::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().OnFirstFrame())>(
        "CombatantDespawner.OnFirstFrame");
}

auto QarnFramework::CombatantDespawner::OnFrameEnd()
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().OnFrameEnd())>(
        "CombatantDespawner.OnFrameEnd");
}

auto QarnFramework::CombatantDespawner::Register()
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().Register()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().Register())>(
        "CombatantDespawner.Register");
}

auto QarnFramework::CombatantDespawner::RemoveCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantDespawner.RemoveCombatant");
}

auto QarnFramework::CombatantDespawner::Unregister()
    -> decltype(std::declval<QarnFramework::CombatantDespawner&>().Unregister()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantDespawner&>().Unregister())>(
        "CombatantDespawner.Unregister");
}
