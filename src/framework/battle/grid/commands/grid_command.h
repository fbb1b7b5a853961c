#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// What the player's grid commands share: a camera that may follow the chosen cell, an info box, and the cell input.
class GridCommand : public BaseData {
    QARN_DECLARE(GridCommand);

public:
    bool cameraControlTarget = false;
    bool ownControlTargetTransition = false;
    Ref<CameraControlTargetTransition> controlTargetTransition;
    bool showInfo = false;
    Ref<InfoBoxChoice> info = MakeDefault();
    bool ownCellSelection = false;
    Ref<GridCellSelectionSettings> selection = MakeDefault();

    /// Its own cell input when it has one, else the grid's.
    Ref<GridCellSelectionSettings> CellSelection();

protected:
    void RememberCameraControlTarget();
    /// The camera follows a cell that keys or clicks chose, never one that the mouse only passes over.
    void CameraToCell(Ref<BattleGridCellComponent> cell, bool isHover);
    /// Back to where the camera looked before, unless something else has moved it since.
    void ResetCameraControlTarget();
    void ForgetCameraControlTarget() { previousCameraControlTarget = {}; }
    /// Its own transition when it has one; none takes the game's default.
    Ref<CameraControlTargetTransition> Transition();
    void ShowInfo(const std::function<std::string(const std::string&)>& replace);
    void CloseInfo();

    static bool CancelPressed();
    /// Whether the highlight of that move range kind outlines its cells with a line model and fills holes.
    static bool EnclosesMoveRange(GridHighlightType type);
    /// Shows or hides a searched move range: the reachable cells, those that stopped it and those only passed.
    static void HighlightRange(Ref<GridPathFinder> finder, bool start, bool enclosing, GridHighlightType range,
                               GridHighlightType blocked, GridHighlightType passable);

private:
    Ref<WorldObject> previousCameraControlTarget;
};

/// A grid command that may ask before it uses the accepted cell.
class GridAcceptCommand : public GridCommand {
    QARN_DECLARE(GridAcceptCommand);

public:
    bool showAcceptQuestion = false;
    Ref<QuestionChoice> acceptQuestion = MakeDefault();
};

}  // namespace QarnFramework
