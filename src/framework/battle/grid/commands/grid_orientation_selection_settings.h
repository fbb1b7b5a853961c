/*
 * Holds the options and running state for choosing which way a combatant faces on the battle grid.
 * The choice can come as a cell, through `SelectCell` and `AcceptCell`, or as a direction number,
 * through `RotateToDirection`. All of it lives in members of this one object, so there is room for
 * one selection at a time, with one callback and one saved rotation.
 */
#pragma once

#include "framework/battle/grid/commands/grid_cell_selection_settings.h"
#include "framework/battle/grid/commands/grid_command.h"
#include "framework/core/notify.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Turns a combatant to face a chosen cell or grid direction; cancelling puts its facing back.
class GridOrientationSelectionSettings : public GridAcceptCommand {
    QARN_DECLARE(GridOrientationSelectionSettings);

public:
    bool onlyNeighbourCells = true;
    bool blockActionUse = false;
    bool rotateOnSelection = true;
    /// Square grids turn only to the four straight directions.
    bool blockDiagonalRotation = false;
    bool examineCell = false;
    bool examineCellCombatant = false;

    void Start(Ref<Combatant> combatant, Ref<GridOrientationShortcut> shortcut, NotifyBool notify, bool canCancel);
    void Tick();
    void Restart(Ref<Combatant> combatant);
    void Close(bool accepted);
    void Clear();

    void SelectCell(Ref<BattleGridCellComponent> cell, bool isHover);
    void RotateToDirection(int direction);
    bool CheckAcceptCell(Ref<BattleGridCellComponent> cell);
    void AcceptCell(Ref<BattleGridCellComponent> cell);
    void AcceptQuestionClosed(bool accepted);
    std::string InfoReplace(const std::string& text);

private:
    NotifyBool notify;
    Vector3 startRotation;
    bool canSelect = true;
    bool canCancel = true;
    bool isSelecting = false;
    // Starts at -1, so that direction 0 is not mistaken for a choice before one is made.
    int selectedDirection = -1;

    Ref<BattleGridCellComponent> UserCell();
    void SelectFacing();
    void UseSelectedCell();
    void RotateToSelection();
    void StopHighlights();
    void ShowInfoBox();
    void CloseInfoBox();
};

}  // namespace QarnFramework
