/*
 * Holds the parts that the player's grid commands have in common: where cell input comes from, the
 * camera's way to a cell and back, the info box and the highlights of a move range. A command
 * calls `RememberCameraControlTarget` first, `CameraToCell` for the cells it selects and
 * `ResetCameraControlTarget` at the end. `ShowInfo` and `CloseInfo` frame the time in which it
 * waits for input. The range helpers keep no state of their own and work on the finder and the
 * highlight settings.
 */
#include "framework/battle/grid/commands/grid_command.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/grid/line_grid_highlight.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/contents/info_box_choice.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(GridCommand, BaseData) {
    QARN_STORED(cameraControlTarget, ownControlTargetTransition, controlTargetTransition, showInfo, info,
                ownCellSelection, selection);
    QARN_HOLDS(previousCameraControlTarget);
    QARN_MEANS(cameraControlTarget,
               "The camera control follows the selected cell while the command runs, and goes back afterwards.");
    QARN_MEANS(ownControlTargetTransition,
               "Moves the camera control by `controlTargetTransition` in place of the game controls' one.");
    QARN_MEANS(controlTargetTransition, "How the camera control moves to the cell, with `ownControlTargetTransition`.");
    QARN_MEANS(showInfo, "Shows `info` while the command runs.");
    QARN_MEANS(info, "The info box of the command, its title and text.");
    QARN_MEANS(ownCellSelection, "Selects cells by `selection` in place of the grid's cell selection.");
    QARN_MEANS(selection, "How cells are selected during the command, with `ownCellSelection`.");
}

// Only holds the question. The derived command has to ask it, as
// `GridCombatantPlacementSettings::AcceptCell` does.
QARN_CLASS(GridAcceptCommand, GridCommand) {
    QARN_STORED(showAcceptQuestion, acceptQuestion);
    QARN_MEANS(showAcceptQuestion, "Asks to confirm the accepted cell by `acceptQuestion`.");
    QARN_MEANS(acceptQuestion, "The question asked, with `showAcceptQuestion`.");
}

// Falls back to the grid's cell selection also when the own one is switched on but empty.
Ref<GridCellSelectionSettings> GridCommand::CellSelection() {
    return ownCellSelection && selection ? selection : Qarn::BattleSystem()->gridSettings->cellSelection;
}

Ref<CameraControlTargetTransition> GridCommand::Transition() {
    return ownControlTargetTransition ? controlTargetTransition : Ref<CameraControlTargetTransition>();
}

// Has to run before the first `CameraToCell`. Afterwards the target would already be a cell, and
// the camera would go back to that.
void GridCommand::RememberCameraControlTarget() {
    previousCameraControlTarget = Qarn::Control()->CameraControlTarget();
}

void GridCommand::CameraToCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    if (cameraControlTarget && !isHover && cell) {
        Qarn::Control()->SetCameraControlTarget(cell->Object(), Transition());
    }
}

// Works once per remembered target: it is forgotten at the end even if the camera wasn't moved, so
// a second call changes nothing. With no cell selected there is nothing to compare with, and the
// camera goes back.
void GridCommand::ResetCameraControlTarget() {
    if (cameraControlTarget && previousCameraControlTarget) {
        auto cell = Qarn::BattleSystem()->gridSettings->SelectedCell();
        // Something else took the camera away from the cell; it keeps it.
        const bool movedAway = cell && Qarn::Control()->CameraControlTarget() != cell->Object();
        if (!movedAway) {
            Qarn::Control()->SetCameraControlTarget(previousCameraControlTarget, Transition());
        }
    }
    previousCameraControlTarget = {};
}

// `replace` fills the placeholders of title and text and is called only before this returns, so it
// may use the caller's current state. Without `useTitle` the title is empty.
void GridCommand::ShowInfo(const std::function<std::string(const std::string&)>& replace) {
    if (!showInfo || !info) {
        return;
    }
    const int language = CurrentLanguage();
    const std::string title = info->useTitle ? replace(info->title.GetOr(language)) : std::string();
    info->Show(title, replace(info->infoText.GetOr(language)), {});
}

// Has the same condition as `ShowInfo`, so a command that shows no box doesn't close `info`
// either. Closing when nothing is open is common, as commands call this at each change of step.
void GridCommand::CloseInfo() {
    if (showInfo && info) {
        info->Close();
    }
}

bool GridCommand::CancelPressed() {
    auto cancel = Qarn::GameControls()->menuControls->CancelKey();
    // Without a cancel key set, nothing counts as pressed.
    return cancel && cancel->GetButton();
}

bool GridCommand::EnclosesMoveRange(GridHighlightType type) {
    auto highlight = Qarn::BattleSystem()->gridHighlights->GetHighlight(type);
    if (!highlight || !highlight->enable) {
        return false;
    }
    auto setting = highlight->HighlightSetting();
    // Each part is tested before the next one is read, so a highlight without a setting, line or
    // model gives false.
    return setting && setting->useLineRenderer && setting->line && AssetOf(setting->line->model) &&
           setting->line->enclosedCells;
}

// Showing and hiding take the same path and differ only in `start`. The cells to hide are read
// from the finder, so its lists must be the same as when they were shown, and `enclosing` too, or
// some cells stay lit. Without reachable cells nothing happens, even if there are blocked ones.
void GridCommand::HighlightRange(Ref<GridPathFinder> finder, bool start, bool enclosing, GridHighlightType range,
                                 GridHighlightType blocked, GridHighlightType passable) {
    if (!finder || finder->availableTargets.IsEmpty()) {
        return;
    }
    auto highlights = Qarn::BattleSystem()->gridHighlights;
    auto show = [start](const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type) {
        start ? BattleGridHelper::Highlight(cells, type) : BattleGridHelper::StopHighlight(cells, type);
    };
    if (highlights->IsEnabled(range)) {
        // The outline runs around blocked and passable cells too. With 5 reachable, 2 blocked and
        // 1 passable cell the line gets 8 entries, while the range highlight below gets just the
        // 5.
        if (enclosing) {
            // A list of its own: the finder's available targets are what can be reached and stay as they are.
            auto outline = finder->availableTargets;
            outline.AddRange(finder->blockedCells);
            outline.AddRange(finder->passableCells);
            auto line = highlights->GetHighlight(range);
            start ? line->AddLineCells(outline, range) : line->RemoveLineCells(outline, range);
        }
        show(finder->availableTargets, range);
    }
    // Each kind has its own switch, so blocked and passable cells can be shown even with the range
    // highlight off.
    if (highlights->IsEnabled(blocked)) {
        show(finder->blockedCells, blocked);
    }
    if (highlights->IsEnabled(passable)) {
        show(finder->passableCells, passable);
    }
}

}  // namespace QarnFramework
