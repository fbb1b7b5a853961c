#pragma once

#include "framework/battle/grid/commands/grid_cell_selection_settings.h"
#include "framework/battle/grid/commands/grid_command.h"
#include "framework/core/notify.h"

namespace QarnFramework {

/// Looking at cells and at those who stand on them: as a command, always active, or for another command's cell.
class GridExamineSettings : public GridCommand {
    QARN_DECLARE(GridExamineSettings);

public:
    bool allowCancel = false;
    bool blockActionUse = false;
    bool alwaysActive = false;
    bool alwaysActiveDuringTargetSelection = false;
    bool alwaysActiveDuringActions = false;
    bool alwaysActiveOnlyPlayerPhase = false;
    bool targetExamineCell = false;
    bool targetExamineCellCombatant = false;
    List<Ref<GridCellInfoChoice>> cellInfo;
    bool showMoveRange = false;
    bool moveRangeMaxEnemy = true;
    bool moveRangeMaxAlly = true;
    bool moveRangeAuto = false;
    int moveRangeKeyID = 0;
    Ref<AssetSource<AudioClip>> moveRangeAudio = MakeDefault();
    int channelMoveRange = 0;
    float moveRangeVolume = 1;
    bool showAttackRange = false;
    bool useCounterRange = false;
    bool attackRangeAuto = false;
    int attackRangeKeyID = 0;
    Ref<AssetSource<AudioClip>> attackRangeAudio = MakeDefault();
    int channelAttackRange = 0;
    float attackRangeVolume = 1;
    List<Ref<GridExamineBestiaryChoice>> combatantInfoDisplay;

    void SetData(Ref<DataObject> data) override;

    /// The command, for a combatant from a cell; without `notify` it returns to an open battle menu.
    void Start(Ref<Combatant> combatant, Ref<BattleGridCellComponent> selectedCell, Notify notify);
    void StartAlwaysActive(Ref<Combatant> combatant, Ref<BattleGridCellComponent> selectedCell);
    void Restart(Ref<Combatant> combatant);
    void Close();
    /// Drops everything without telling anybody.
    void Clear();
    void Tick();
    /// Shows its boxes for another command's cell, or closes them without one.
    void ExternalExamine(Ref<BattleGridCellComponent> cell, bool showCellInfo, bool showCombatantInfo);
    void TickExternalCall();
    void TickToggles();

    bool IsExternalCall() const { return isExternalCall; }
    bool IsAlwaysActiveOn() const { return isAlwaysActive && isSelecting; }
    /// Whether its boxes follow the battle menu's target selection.
    bool ExamineTarget() const {
        return !(alwaysActive && alwaysActiveDuringTargetSelection) &&
               (targetExamineCell || targetExamineCellCombatant);
    }

    void SelectCell(Ref<BattleGridCellComponent> cell, bool isHover);
    void AcceptCell(Ref<BattleGridCellComponent> cell);
    bool CheckAcceptCell(Ref<BattleGridCellComponent> cell);

    /// Closes the combatant boxes whose `autoShow` is as given.
    void CloseCombatantInfoBox(bool autoShow);
    void CloseCombatantInfoBox();

private:
    Notify notify;
    bool enclosingMoveRange = false;
    bool isAlwaysActive = false;
    bool isExternalCall = false;
    bool externalCallShowCombatant = false;
    bool isSelecting = false;
    bool isCombatantInfoCalled = true;
    Ref<GridPathFinder> path;
    List<Ref<BattleGridCellComponent>> useRangeCells;

    void CreatePathFinder();
    void Enter(Ref<BattleGridCellComponent> selectedCell);
    /// Whom the combatant boxes compare with: the examining combatant, or a player-controlled one choosing now.
    Ref<Combatant> CombatantUser();
    Ref<Combatant> SelectedCellCombatant();
    void StopSelectionHighlights(Ref<BattleGridCellComponent> cell);
    void ShowInfoBox();
    void ShowCellInfo(Ref<BattleGridCellComponent> cell);
    void CloseCellInfo();
    void ShowCombatantInfoBox(bool autoShow, Ref<Combatant> combatant, NotifyBool callback);
    void ShowCombatantBox(Ref<GridExamineBestiaryChoice> entry, Ref<Combatant> examined, bool cancellable,
                          NotifyBool callback);
    void CombatantInfoClosed(bool accepted);
    bool CombatantInfoTick();
    void UpdateCombatantInfoCalled();
    void CheckCombatantInfoCall();
    bool CancelEndsExamine();
    /// The range keys; true when the key was pressed and the range toggled.
    bool MoveRangeKey();
    bool AttackRangeKey();
    void ToggleMoveRange();
    void HighlightMoveRange(bool start);
    void RemoveMoveRange();
    void ToggleAttackRange();
    void RemoveAttackRange();
    void StopHighlights();
};

}  // namespace QarnFramework
