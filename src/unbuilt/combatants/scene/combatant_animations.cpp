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
