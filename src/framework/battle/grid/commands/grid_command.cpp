#include "framework/battle/grid/commands/grid_command.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/contents/info_box_choice.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(GridCommand, BaseData) {
    QARN_STORED(cameraControlTarget, ownControlTargetTransition, controlTargetTransition, showInfo, info,
                ownCellSelection, selection);
    QARN_HOLDS(previousCameraControlTarget);
}

QARN_CLASS(GridAcceptCommand, GridCommand) {
    QARN_STORED(showAcceptQuestion, acceptQuestion);
}

Ref<GridCellSelectionSettings> GridCommand::CellSelection() {
    return ownCellSelection && selection ? selection : Qarn::BattleSystem()->gridSettings->cellSelection;
}

Ref<CameraControlTargetTransition> GridCommand::Transition() {
    return ownControlTargetTransition ? controlTargetTransition : Ref<CameraControlTargetTransition>();
}

void GridCommand::RememberCameraControlTarget() {
    previousCameraControlTarget = Qarn::Control()->CameraControlTarget();
}

void GridCommand::CameraToCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    if (cameraControlTarget && !isHover && cell) {
        Qarn::Control()->SetCameraControlTarget(cell->Object(), Transition());
    }
}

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

void GridCommand::ShowInfo(const std::function<std::string(const std::string&)>& replace) {
    if (!showInfo || !info) {
        return;
    }
    const int language = CurrentLanguage();
    const std::string title = info->useTitle ? replace(info->title.GetOr(language)) : std::string();
    info->Show(title, replace(info->infoText.GetOr(language)), {});
}

void GridCommand::CloseInfo() {
    if (showInfo && info) {
        info->Close();
    }
}

}  // namespace QarnFramework
