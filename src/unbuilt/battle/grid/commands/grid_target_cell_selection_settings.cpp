/*
 * Supplies the GridTargetCellSelectionSettings methods for clearing, starting, ticking and
 * handling a cell under the cursor. Each makes a single call to Unbuilt::Result with its tag and
 * shares no data with the others. In particular, a cell given to TargetCellCursor is not saved for
 * Tick to use.
 */
#include "framework/battle/grid/commands/grid_target_cell_selection_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridTargetCellSelectionSettings::Clear()
    -> decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Clear())>(
        "GridTargetCellSelectionSettings.Clear");
}

// Accepts an IShortcut reference, so its signature is not tied to one concrete shortcut type as
// those of the move and orientation commands are. The parameter order is combatant, shortcut,
// callback, flag.
auto QarnFramework::GridTargetCellSelectionSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                           Foundation::Ref<QarnFramework::IShortcut> a1,
                                                           Foundation::Callback<void(bool)> a2, bool a3)
    -> decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<Foundation::Callback<void(bool)>>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<Foundation::Callback<void(bool)>>(),
        std::declval<bool>()))>("GridTargetCellSelectionSettings.Start");
}

// The cell is taken by value as a Ref, and the body does not inspect it, so an empty reference
// takes the same path as a set one.
auto QarnFramework::GridTargetCellSelectionSettings::TargetCellCursor(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().TargetCellCursor(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().TargetCellCursor(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>(
        "GridTargetCellSelectionSettings.TargetCellCursor");
}

auto QarnFramework::GridTargetCellSelectionSettings::Tick()
    -> decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Tick())>(
        "GridTargetCellSelectionSettings.Tick");
}
