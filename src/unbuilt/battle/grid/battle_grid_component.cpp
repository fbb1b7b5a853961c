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
