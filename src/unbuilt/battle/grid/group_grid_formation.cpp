#include "framework/battle/grid/group_grid_formation.h"

#include "unbuilt/unbuilt.h"

void QarnFramework::GroupGridFormation::CombatantRemoved(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.CombatantRemoved");
}

void QarnFramework::GroupGridFormation::EndFormation(int) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.EndFormation");
}

auto QarnFramework::GroupGridFormation::InitFormation(int a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().InitFormation(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().InitFormation(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "GroupGridFormation.InitFormation");
}

auto QarnFramework::GroupGridFormation::IsFormation(int a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormation(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormation(
        std::declval<int>()))>("GroupGridFormation.IsFormation");
}

auto QarnFramework::GroupGridFormation::IsFormationPossible()
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormationPossible()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormationPossible())>(
        "GroupGridFormation.IsFormationPossible");
}

auto QarnFramework::GroupGridFormation::IsInFormation(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInFormation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInFormation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupGridFormation.IsInFormation");
}

auto QarnFramework::GroupGridFormation::IsInPosition(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupGridFormation.IsInPosition");
}

auto QarnFramework::GroupGridFormation::PositionsFilled(bool a0, bool a1, int a2)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().PositionsFilled(std::declval<bool>(),
                                                                                   std::declval<bool>(),
                                                                                   std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().PositionsFilled(
        std::declval<bool>(), std::declval<bool>(), std::declval<int>()))>("GroupGridFormation.PositionsFilled");
}

void QarnFramework::GroupGridFormation::CombatantDied(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.CombatantDied");
}

auto QarnFramework::GroupGridFormation::Highlight(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().Highlight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().Highlight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupGridFormation.Highlight");
}
