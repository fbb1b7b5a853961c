#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The shape of the project's grids, the grid commands, and which of those is running.
class BattleGridSettings : public BaseData {
    QARN_DECLARE(BattleGridSettings);

public:
    BattleGridType type = BattleGridType::Square;
    bool squareDiagonalDistanceOne = false;
    HexagonalGridType hexagonalType = HexagonalGridType::HorizontalEven;
    float cellSize = 1;
    Vector2 cellOffset;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    LayerMask rayLayerMask = -1;
    float rayDistance = 100;
    Ref<GridCellSelectionSettings> cellSelection = MakeDefault();
    Ref<GridOrientationSelectionSettings> orientationSelection = MakeDefault();
    Ref<GridCombatantPlacementSettings> combatantPlacement = MakeDefault();
    Ref<GridMoveCommandSettings> moveCommand = MakeDefault();
    Ref<GridTargetCellSelectionSettings> targetCellSelection = MakeDefault();
    Ref<GridExamineSettings> examine = MakeDefault();

    bool IsSquare() const { return type == BattleGridType::Square; }
    /// Flat-topped, shifting every other column.
    bool IsVerticalHex() const;
    /// Pointy-topped, shifting every other row.
    bool IsHorizontalHex() const;
    /// Width and height of one cell.
    Vector2 CellSize() const;
    /// The step between cell centres: from column to column, and from row to row.
    Vector2 CellDistance() const;
    /// The same with the extra spacing.
    Vector2 CellOffset() const;
    /// A point on the outline of the cell around `center`, toward the side or corner of that direction; a distance of 1
    /// reaches the cell's edge.
    Vector3 GetCorner(Vector3 center, int direction, float distanceToCenter);
    float CellRadius();

    // The one grid command that runs, who runs it, and the cell it chose last, which outlives it.

    /// Runs the command of the current mode; always-active examining starts itself here.
    void Tick();
    /// Closes what runs on the grid when a battle ends, except a placement.
    void EndBattle();
    GridSelectionType SelectionType() const { return selectionType; }
    void SetSelectionType(GridSelectionType value) { selectionType = value; }
    /// The player group's battle leader while nobody is stored.
    Ref<Combatant> SelectingCombatant();
    void SetSelectingCombatant(Ref<Combatant> value) { selectingCombatant = value; }
    /// Only the one stored, without the fallback.
    Ref<Combatant> StoredSelectingCombatant() const { return selectingCombatant; }
    Ref<BattleGridCellComponent> SelectedCell() const { return selectedCell; }
    void SetSelectedCell(Ref<BattleGridCellComponent> value) { selectedCell = value; }
    /// Ends the running command silently and enters `type`.
    void InitSelection(GridSelectionType type, Ref<Combatant> combatant);
    /// Back to no command; the selected cell stays.
    void ClearCellSelection();
    /// Closes that combatant's command, or anybody's when none is given.
    void CloseSelections(Ref<Combatant> combatant);
    void CloseAlwaysActiveExamineTarget();
    void RotateToSelectedCell(bool gridRotation);
    void TargetCellSelectionCursor(Ref<BattleGridCellComponent> cell);

private:
    Ref<Combatant> selectingCombatant;
    Ref<BattleGridCellComponent> selectedCell;
    GridSelectionType selectionType = GridSelectionType::None;

    void TickNone();
    void TickExamine();
    /// Whether always-active examining may run now for the combatant.
    bool AlwaysActiveExamineAllowed(Ref<Combatant> combatant);
    void ClearCommand(GridSelectionType type);
};

}  // namespace QarnFramework
