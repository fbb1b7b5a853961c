/*
 * Defines a grid component's start and end of battle methods and its searches for a near cell,
 * each returning what Unbuilt::Result yields for its type. The three searches are independent of
 * each other, and none of these bodies checks that Init has run.
 */
#include "framework/battle/grid/battle_grid_component.h"

#include "unbuilt/unbuilt.h"

// The last parameter is a test on a cell that returns bool. It is not called here, so a caller
// must not count on side effects inside it.
auto QarnFramework::BattleGridComponent::GetNearestCell(
    Engine::Vector3 a0, float a1,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a2)
    -> decltype(std::declval<QarnFramework::BattleGridComponent&>().GetNearestCell(
        std::declval<Engine::Vector3>(), std::declval<float>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().GetNearestCell(
        std::declval<Engine::Vector3>(), std::declval<float>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "BattleGridComponent.GetNearestCell");
}

auto QarnFramework::BattleGridComponent::BattleEnd()
    -> decltype(std::declval<QarnFramework::BattleGridComponent&>().BattleEnd()) {
    // The type named in the brackets and the function's return type come from the same expression,
    // so no conversion between two different types can slip in.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().BattleEnd())>(
        "BattleGridComponent.BattleEnd");
}

auto QarnFramework::BattleGridComponent::Init()
    -> decltype(std::declval<QarnFramework::BattleGridComponent&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().Init())>(
        "BattleGridComponent.Init");
}

// The combatant takes the place of the position and distance that GetNearestCell wants; no
// position is read from it here.
auto QarnFramework::BattleGridComponent::GetNearestDeploymentCell(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::BattleGridComponent&>().GetNearestDeploymentCell(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().GetNearestDeploymentCell(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "BattleGridComponent.GetNearestDeploymentCell");
}

auto QarnFramework::BattleGridComponent::GetNearestFreeCell(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleGridComponent&>().GetNearestFreeCell(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Does not use GetNearestCell with a test for free cells, so a change to that search does not
    // carry over to this one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().GetNearestFreeCell(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleGridComponent.GetNearestFreeCell");
}
