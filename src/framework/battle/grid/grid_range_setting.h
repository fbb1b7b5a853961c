#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What blocks the view from one cell to another.
class GridLineOfSight : public BaseData {
    QARN_DECLARE(GridLineOfSight);

public:
    float visibleCellArea = 0;
    bool losBlockedCells = true;
    bool losPassableCells = false;
    bool losAlliedCombatants = true;
    int losAlliedIgnoreDistance = 0;
    bool losEnemyCombatants = true;
    int losEnemyIgnoreDistance = 0;
    bool losCheckCellTypes = false;
    List<int> losCellType;

    bool BlocksLineOfSight(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell);
};

/// One offset of a mask.
class GridShapeCell : public BaseData {
    QARN_DECLARE(GridShapeCell);

public:
    bool selected = false;
    Ref<CubeCoordData> coord;

    GridShapeCell() = default;
    explicit GridShapeCell(CubeCoord offset) : coord(Make<CubeCoordData>(offset)) {}
};

/// A freely drawn shape of cells around an origin, which may turn with a facing.
class GridShapeMask : public BaseData {
    QARN_DECLARE(GridShapeMask);

public:
    int range = 1;
    List<Ref<GridShapeCell>> cell;

    GridShapeMask() : GridShapeMask(1) {}
    explicit GridShapeMask(int range) { Create(range); }

    /// Every offset of that range, none selected, in the project's kind of grid.
    void Create(int newRange);
    /// The selected offsets are taken once, on the first call; ask this before the others.
    int CoordCount();
    CubeCoord GetRotatedCoord(int index, int turns);
    bool Contains(CubeCoord offset);
    bool Contains(CubeCoord offset, int turns);
    void SelectAll(bool state);

private:
    const List<CubeCoord>& Rotated(int turns);

    bool coordsTaken = false;
    List<CubeCoord> coords;
    OrderedMap<CubeCoord, bool> coordSet;
    OrderedMap<int, List<CubeCoord>> rotatedCoords;
};

/// A shape of cells around a combatant or a cell. Direction -1 means the way the combatant faces.
class GridRangeSetting : public BaseData {
    QARN_DECLARE(GridRangeSetting);

public:
    GridShapeType gridShapeType = GridShapeType::None;
    bool ignoreSizeCells = false;
    int gridRange = 1;
    int minDistance = 0;
    bool addOriginCell = true;
    bool addEmptyCells = true;
    bool addOccupiedCells = true;
    bool addBlockedCells = false;
    bool addNotPassableCells = false;
    bool blockDiagonalDistance1 = false;
    bool shapeLocalSpace = false;
    bool inUserSpace = false;
    bool useLineOfSight = false;
    Ref<GridLineOfSight> lineOfSight = MakeDefault();
    bool checkHeight = false;
    Ref<HeightDifferenceCheck> heightCheck;
    Ref<GridShapeMask> gridShapeMask;
    bool checkVariables = false;
    Ref<VariableCondition> variableCondition = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    bool InLocalSpace() const { return gridShapeType == GridShapeType::Mask && shapeLocalSpace; }
    /// Whether the height, sight and variable conditions that are switched on pass.
    bool Check(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell);
    bool CheckNegated(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell) {
        return !Check(user, origin, cell);
    }
    /// Whether every cell of the shape around the origin exists and passes.
    bool CheckSizeCells(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, int direction, GridCellCheck check);
    bool InRange(Ref<Combatant> user, int direction, Ref<BattleGridCellComponent> target);
    bool InRange(Ref<Combatant> user, int direction, Ref<Combatant> target);
    void GetCells(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, int direction,
                  List<Ref<BattleGridCellComponent>>& list, GridCellCheck check);
    void GetCells(Ref<Combatant> user, Ref<Combatant> target, int direction, List<Ref<BattleGridCellComponent>>& list,
                  GridCellCheck check);
    void GetCellCombatants(Ref<Combatant> user, Ref<Combatant> userSpace, Ref<BattleGridCellComponent> origin,
                           int direction, List<Ref<Combatant>>& list, GridCellCheck check, Consider isEnemy,
                           Consider isDead, Consider inBattle);
    /// Around the user's own cells.
    void GetCellCombatants(Ref<Combatant> user, Ref<Combatant> userSpace, int direction, List<Ref<Combatant>>& list,
                           GridCellCheck check, Consider isEnemy, Consider isDead, Consider inBattle);

private:
    bool HasConditions() const;
    bool AllowsOccupancy(Ref<BattleGridCellComponent> cell) const;
    bool PassesBlockFilters(Ref<BattleGridCellComponent> cell) const;
    bool HasMask();
    /// The turns of the mask for that combatant's facing, or for the direction given.
    int Turns(Ref<Combatant> spaceCombatant, int direction);
    /// The caller's check, with the empty and occupied filters and the conditions where they are in use.
    GridCellCheck EffectiveCheck(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, GridCellCheck check);
    GridCellOriginCheck TargetCellCheck(GridCellCheck check);
    GridCellOriginCheck ConditionCheck();
    void CollectCombatants(Ref<Combatant> user, Ref<Combatant> userSpace, Ref<BattleGridCellComponent> origin,
                           int direction, List<Ref<Combatant>>& list, GridCellCheck check, Consider isEnemy,
                           Consider isDead, Consider inBattle);
    bool MaskHolds(Ref<Combatant> user, Ref<Combatant> other, bool mainCellsOnly, int turns);
};

}  // namespace QarnFramework
