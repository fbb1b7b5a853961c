#include "framework/battle/grid/battle_grid_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridHelper::IsCellType(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                 Foundation::List<int> const& a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsCellType(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<int> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsCellType(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<int> const&>()))>("BattleGridHelper.IsCellType");
}
