/*
 * Defines CellRadius by returning what Unbuilt::Result yields for the header's return type,
 * reading no setting itself.
 */
#include "framework/battle/grid/battle_grid_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridSettings::CellRadius()
    -> decltype(std::declval<QarnFramework::BattleGridSettings&>().CellRadius()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridSettings&>().CellRadius())>(
        "BattleGridSettings.CellRadius");
}
