/*
 * Returns a cell type's icon text code by requesting the declared type from Unbuilt::Result under
 * the method's name.
 */
#include "framework/battle/grid/battle_grid_cell_type.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridCellType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::BattleGridCellType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellType&>().GetIconTextCode())>(
        "BattleGridCellType.GetIconTextCode");
}
