#include "framework/battle/grid/battle_grid_cell_component.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridCellComponent::CubeCoord()
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().CubeCoord()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().CubeCoord())>(
        "BattleGridCellComponent.CubeCoord");
}
