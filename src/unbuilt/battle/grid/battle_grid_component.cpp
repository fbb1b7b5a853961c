#include "framework/battle/grid/battle_grid_component.h"

#include "unbuilt/unbuilt.h"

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
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().BattleEnd())>(
        "BattleGridComponent.BattleEnd");
}

auto QarnFramework::BattleGridComponent::Init()
    -> decltype(std::declval<QarnFramework::BattleGridComponent&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridComponent&>().Init())>(
        "BattleGridComponent.Init");
}
