#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Lets the player pick a cell on the grid, for one purpose or another.
class GridCommand : public BaseData {
    QARN_DECLARE(GridCommand);

public:
    bool cameraControlTarget = false;
    bool ownControlTargetTransition = false;
    Ref<CameraControlTargetTransition> controlTargetTransition;
    bool showInfo = false;
    Ref<InfoBoxChoice> info;
};

/// Placing the player's combatants before a battle.
class GridCombatantPlacementSettings : public GridCommand {
    QARN_DECLARE(GridCombatantPlacementSettings);

public:
    /// `notify` hears whether the placement was finished or cancelled.
    void Start(NotifyBool notify, bool canCancel, bool cancelReset, bool needsOnePlaced);
};

/// Picking a cell to move to; also the rules of all movement on the grid.
class GridMoveCommandSettings : public GridCommand {
    QARN_DECLARE(GridMoveCommandSettings);

public:
    bool useOnlyOnce = false;
    bool useOnlyOncePlayer = true;
    bool useOnlyOnceAlly = true;
    bool useOnlyOnceEnemy = true;
    bool markTargetCell = true;
    bool useShortestPath = false;
    bool moveToOwnCells = false;
    bool moveOverAllies = false;
    bool moveOverEnemies = false;
    bool squareDiagonalMove = false;
    bool squareDiagonalMoveBlockingCombatants = true;
    Ref<FloatValue> moveRange = MakeDefault();
    Ref<GridMoveHeightLimit> heightLimit = MakeDefault();
    Ref<BattleAnimationSetting> battleAnimation = MakeDefault();

    void Start(Ref<Combatant> combatant, Ref<GridMoveShortcut> shortcut, bool canCancel, NotifyBool notify);
    void Restart(Ref<Combatant> combatant);
    void Close(bool accepted);
};

/// Picking a direction to face.
class GridOrientationSelectionSettings : public GridCommand {
    QARN_DECLARE(GridOrientationSelectionSettings);

public:
    bool blockDiagonalRotation = false;

    void Start(Ref<Combatant> combatant, Ref<GridOrientationShortcut> shortcut, NotifyBool notify, bool canCancel);
    void Restart(Ref<Combatant> combatant);
    void Close(bool accepted);
};

/// Picking the cell that an ability or item is aimed at.
class GridTargetCellSelectionSettings : public GridCommand {
    QARN_DECLARE(GridTargetCellSelectionSettings);

public:
    void Start(Ref<Combatant> combatant, Ref<IShortcut> shortcut, NotifyBool notify, bool blockBattleCamera);
};

/// Looking at cells and at those who stand on them.
class GridExamineSettings : public GridCommand {
    QARN_DECLARE(GridExamineSettings);

public:
    bool alwaysActive = false;
    bool alwaysActiveDuringTargetSelection = false;
    bool targetExamineCell = false;
    bool targetExamineCellCombatant = false;

    void Start(Ref<Combatant> combatant, Ref<BattleGridCellComponent> selectedCell, Notify notify);
    void Restart(Ref<Combatant> combatant);
    void Close();
    /// Whether its boxes follow the battle menu's target selection.
    bool ExamineTarget() const {
        return !(alwaysActive && alwaysActiveDuringTargetSelection) &&
               (targetExamineCell || targetExamineCellCombatant);
    }
    /// Shows its boxes for another command's cell, or closes them without one.
    void ExternalExamine(Ref<BattleGridCellComponent> cell, bool showCellInfo, bool showCombatantInfo);
};

}  // namespace QarnFramework
