#pragma once

#include "framework/battle/grid/commands/grid_cell_selection_settings.h"
#include "framework/battle/grid/commands/grid_command.h"
#include "framework/core/notify.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The player's choice of a cell to move to; it also holds the rules of all movement on the grid.
class GridMoveCommandSettings : public GridAcceptCommand {
    QARN_DECLARE(GridMoveCommandSettings);

public:
    bool useOnlyOnce = false;
    bool useOnlyOncePlayer = true;
    bool useOnlyOnceAlly = true;
    bool useOnlyOnceEnemy = true;
    bool markTargetCell = true;
    bool allowCancel = false;
    bool blockActionUse = false;
    /// Browsing starts at the combatant's cell; else at the cell selected last.
    bool startFromUser = true;
    bool rotateToCell = false;
    bool gridRotation = false;
    bool examineCell = false;
    bool examineCellCombatant = false;
    bool useShortestPath = false;
    bool moveToOwnCells = false;
    bool moveOverAllies = false;
    bool moveOverEnemies = false;
    bool squareDiagonalMove = false;
    bool squareDiagonalMoveBlockingCombatants = true;
    Ref<FloatValue> moveRange = MakeDefault();
    Ref<GridMoveHeightLimit> heightLimit = MakeDefault();
    Ref<BattleAnimationSetting> battleAnimation = MakeDefault();
    /// The info box only for cells that can be reached.
    bool infoOnlyAvailableCells = false;

    void SetData(Ref<DataObject> data) override;

    void Start(Ref<Combatant> combatant, Ref<GridMoveShortcut> shortcut, bool canCancel, NotifyBool notify);
    void Tick();
    void Restart(Ref<Combatant> combatant);
    void Close(bool accepted);
    void Clear();

    void SelectCell(Ref<BattleGridCellComponent> cell, bool isHover);
    void AcceptCell(Ref<BattleGridCellComponent> cell);
    bool CheckAcceptCell(Ref<BattleGridCellComponent> cell);
    void AcceptQuestionClosed(bool accepted);
    /// Fills in the move's codes: the longer ones first, the bare percent sign last.
    std::string InfoReplace(const std::string& text, float moveCost, float newRange, float actionCost);

private:
    Ref<GridMoveShortcut> shortcut;
    Ref<GridPathFinder> pathFinder;
    NotifyBool notify;
    bool enclosingMoveRange = false;
    bool canCancel = true;
    bool canSelect = true;
    bool isSelecting = false;
    bool subscribed = false;
    List<Ref<BattleGridCellComponent>> path;

    Ref<BattleGridCellComponent> StartCell();
    bool Reachable(Ref<BattleGridCellComponent> cell);
    /// The play trace's line of why accepting the cell, which is not reachable, moves nobody.
    void TraceRefused(Ref<BattleGridCellComponent> cell);
    std::string WhyUnreachable(Ref<BattleGridCellComponent> cell);
    void UseSelectedCell();
    void GridChanged();
    void Subscribe(bool subscribe);
    void HighlightMoveRange(bool start);
    void StopHighlights();
    void StopSelectedCellHighlight();
    void ShowInfoBox(float moveCost, float actionCost);
    void CloseInfoBox();
};

}  // namespace QarnFramework
