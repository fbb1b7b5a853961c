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

    Ref<GridOrientationSelectionSettings> orientationSelection = MakeDefault();
    Ref<GridCombatantPlacementSettings> combatantPlacement = MakeDefault();
    Ref<GridMoveCommandSettings> moveCommand = MakeDefault();
    Ref<GridTargetCellSelectionSettings> targetCellSelection = MakeDefault();
    Ref<GridExamineSettings> examine = MakeDefault();

    bool IsSquare() const { return type == BattleGridType::Square; }
    float CellRadius();

    void Tick();
    void EndBattle();
    GridSelectionType SelectionType() const { return selectionType; }
    void SetSelectionType(GridSelectionType value) { selectionType = value; }
    Ref<BattleGridCellComponent> SelectedCell() const { return selectedCell; }
    void SetSelectedCell(Ref<BattleGridCellComponent> value) { selectedCell = value; }
    /// Closes that combatant's command, or anybody's when none is given.
    void CloseSelections(Ref<Combatant> combatant);
    void CloseAlwaysActiveExamineTarget();
    void TargetCellSelectionCursor(Ref<BattleGridCellComponent> cell);

private:
    Ref<BattleGridCellComponent> selectedCell;
    GridSelectionType selectionType = GridSelectionType::None;
};

}  // namespace QarnFramework
