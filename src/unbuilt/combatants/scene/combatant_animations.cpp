#include "framework/combatants/scene/combatant_animations.h"

#include "unbuilt/unbuilt.h"

QarnFramework::CombatantAnimations::CombatantAnimations(Foundation::Ref<QarnFramework::Combatant> a0) {}

auto QarnFramework::CombatantAnimations::Tick()
    -> decltype(std::declval<QarnFramework::CombatantAnimations&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAnimations&>().Tick())>(
        "CombatantAnimations.Tick");
}

auto QarnFramework::CombatantAnimations::UpdateAnimations()
    -> decltype(std::declval<QarnFramework::CombatantAnimations&>().UpdateAnimations()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAnimations&>().UpdateAnimations())>(
        "CombatantAnimations.UpdateAnimations");
}

auto QarnFramework::CombatantAnimations::CheckUpdateAnimations()
    -> decltype(std::declval<QarnFramework::CombatantAnimations&>().CheckUpdateAnimations()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAnimations&>().CheckUpdateAnimations())>(
        "CombatantAnimations.CheckUpdateAnimations");
}

auto QarnFramework::CombatantAnimations::Play(int a0)
    -> decltype(std::declval<QarnFramework::CombatantAnimations&>().Play(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAnimations&>().Play(std::declval<int>()))>(
        "CombatantAnimations.Play");
}

auto QarnFramework::CombatantAnimations::StopAll()
    -> decltype(std::declval<QarnFramework::CombatantAnimations&>().StopAll()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAnimations&>().StopAll())>(
        "CombatantAnimations.StopAll");
}

auto QarnFramework::CombatantAnimations::Stop(int a0)
    -> decltype(std::declval<QarnFramework::CombatantAnimations&>().Stop(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAnimations&>().Stop(std::declval<int>()))>(
        "CombatantAnimations.Stop");
}
