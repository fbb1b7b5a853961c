#include "framework/battle/grid/battle_grid_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridSettings::CellRadius()
    -> decltype(std::declval<QarnFramework::BattleGridSettings&>().CellRadius()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridSettings&>().CellRadius())>(
        "BattleGridSettings.CellRadius");
}

auto QarnFramework::BattleGridSettings::TargetCellSelectionCursor(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::BattleGridSettings&>().TargetCellSelectionCursor(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridSettings&>().TargetCellSelectionCursor(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>(
        "BattleGridSettings.TargetCellSelectionCursor");
}

auto QarnFramework::BattleGridSettings::CloseSelections(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleGridSettings&>().CloseSelections(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridSettings&>().CloseSelections(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleGridSettings.CloseSelections");
}

auto QarnFramework::BattleGridSettings::EndBattle()
    -> decltype(std::declval<QarnFramework::BattleGridSettings&>().EndBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridSettings&>().EndBattle())>(
        "BattleGridSettings.EndBattle");
}

auto QarnFramework::BattleGridSettings::Tick() -> decltype(std::declval<QarnFramework::BattleGridSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridSettings&>().Tick())>(
        "BattleGridSettings.Tick");
}

auto QarnFramework::BattleGridSettings::CloseAlwaysActiveExamineTarget()
    -> decltype(std::declval<QarnFramework::BattleGridSettings&>().CloseAlwaysActiveExamineTarget()) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::BattleGridSettings&>().CloseAlwaysActiveExamineTarget())>(
        "BattleGridSettings.CloseAlwaysActiveExamineTarget");
}
