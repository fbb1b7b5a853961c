#include "framework/battle/grid/group_grid_formation.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GroupGridFormation::CombatantRemoved(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().CombatantRemoved(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().CombatantRemoved(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupGridFormation.CombatantRemoved");
}

auto QarnFramework::GroupGridFormation::EndFormation(int a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().EndFormation(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().EndFormation(
        std::declval<int>()))>("GroupGridFormation.EndFormation");
}

auto QarnFramework::GroupGridFormation::InitFormation(int a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().InitFormation(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().InitFormation(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "GroupGridFormation.InitFormation");
}
