#pragma once

#include "framework/battle/grid/commands/grid_cell_selection_settings.h"
#include "framework/battle/grid/commands/grid_command.h"
#include "framework/core/notify.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Aims an ability or item that has no target at a cell of the grid, showing its use and affect ranges.
class GridTargetCellSelectionSettings : public GridAcceptCommand {
    QARN_DECLARE(GridTargetCellSelectionSettings);

public:
    bool allowCancel = false;
    bool blockActionUse = false;
    /// Starts at the user's cell; else at the cell selected last.
    bool startFromUser = true;
    bool rotateToCell = false;
    bool gridRotation = false;
    bool examineCell = false;
    bool examineCellCombatant = false;

    /// `notify` hears true once an action was handed over, false when cancelled.
    void Start(Ref<Combatant> combatant, Ref<IShortcut> shortcut, NotifyBool notify, bool blockBattleCamera);
    void Tick();
    void TargetCellCursor(Ref<BattleGridCellComponent> cell);
    void Clear();
    bool CanTarget(Ref<Combatant> target);

    void SelectCell(Ref<BattleGridCellComponent> cell, bool isHover);
    void AcceptCell(Ref<BattleGridCellComponent> cell);
    bool CheckAcceptCell(Ref<BattleGridCellComponent> cell);
    void AcceptQuestionClosed(bool accepted);

private:
    Ref<IShortcut> shortcut;
    bool blockBattleCamera = false;
    Ref<TargetSettings> targetSettings;
    NotifyBool notify;
    bool canSelect = true;
    bool isSelecting = false;
    std::optional<List<Ref<BattleGridCellComponent>>> useRangeCells;
    List<Ref<BattleGridCellComponent>> affectRangeCells;
    /// One list for the selection's life, which the target information boxes keep while they show it.
    Ref<SharedList<Ref<Combatant>>> availableTargets = Make<SharedList<Ref<Combatant>>>();

    Ref<Combatant> User();
    Ref<BattleGridCellComponent> UserCell();
    void CollectUseRange();
    bool InUseRange(Ref<BattleGridCellComponent> cell);
    void StopSelectedCellHighlights(Ref<BattleGridCellComponent> cell);
    void StopAffectRange();
    void ShowAffectRange(Ref<BattleGridCellComponent> cell);
    void ShowPreview();
    void UseSelectedCell();
    void Close(bool accepted);
    void StopHighlights();
    void ShowInfoBox();
    std::string InfoReplace(const std::string& text);
};

}  // namespace QarnFramework
