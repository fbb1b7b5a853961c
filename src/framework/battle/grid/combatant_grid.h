#pragma once

#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/save_data.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A cell and a facing that a combatant can be put back to.
class StoredCell : public Managed, public virtual ISaveData {
    QARN_DECLARE(StoredCell);

public:
    bool IsStored() const { return isStored; }
    void Store(Ref<Combatant> combatant);
    void Restore(Ref<Combatant> combatant);
    void Clear();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    bool isStored = false;
    Vector3 coord;
    int direction = 0;
};

/// A combatant's place on the battle grid: its cell, and the further cells that a large one covers.
class CombatantGrid : public Managed {
    QARN_DECLARE(CombatantGrid);

public:
    explicit CombatantGrid(Ref<Combatant> owner) : owner(owner) {}

    Ref<BattleGridCellComponent> Cell() const { return gridCell; }
    void SetCell(Ref<BattleGridCellComponent> value);
    /// Steps onto a cell during a walk, as a guest if it is taken.
    void SetMoveCell(Ref<BattleGridCellComponent> cell);
    /// The destination that its AI has claimed.
    Ref<BattleGridCellComponent> CellMarkedForAI() const { return cellMarkedForAI; }
    void SetCellMarkedForAI(Ref<BattleGridCellComponent> value);
    void UpdateSizeCells();
    bool CanMove();
    bool CanRotateTo(int direction);
    bool IsOnCell(Ref<BattleGridCellComponent> cell);
    bool IsOnCellType(const List<int>& cellTypeIDs);
    void HighlightCells(GridHighlightType type);
    void StopHighlightCells(GridHighlightType type);

    // Distances between any of its cells and any of the other's
    bool CheckDistance(Ref<Combatant> other, bool blockDiagonalDistance1, int value, int value2, ValueCheckType type,
                       GridCellOriginCheck check);
    bool CheckDistance(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1, int value, int value2,
                       ValueCheckType type, GridCellOriginCheck check);
    bool InRange(Ref<Combatant> other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                 GridCellOriginCheck check);
    bool InRange(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                 GridCellOriginCheck check);
    bool InRangeNoCellSize(Ref<Combatant> other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                           GridCellOriginCheck check);
    int GetLowestDistance(Ref<Combatant> other, bool blockDiagonalDistance1);
    int GetLowestDistance(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1);
    int GetFarthestDistance(Ref<Combatant> other, bool blockDiagonalDistance1);
    int GetFarthestDistance(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1);
    int GetAverageDistance(Ref<Combatant> other, bool blockDiagonalDistance1);
    int GetAverageDistance(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1);
    bool CheckDiagonal(Ref<Combatant> other);
    bool CheckDiagonal(Ref<BattleGridCellComponent> other);

    bool HasStoredCell() const { return !storedCell.IsNull(); }
    Ref<StoredCell> Stored() {
        if (!storedCell) {
            storedCell = Make<StoredCell>();
        }
        return storedCell;
    }

private:
    Ref<Combatant> owner;
    Ref<BattleGridCellComponent> gridCell;
    List<Ref<BattleGridCellComponent>> sizeGridCells;
    Ref<BattleGridCellComponent> cellMarkedForAI;
    List<Ref<BattleGridCellComponent>> guestGridCells;
    Ref<StoredCell> storedCell;
};

/// Orders combatants by their distance in cells from a user.
struct CombatantGridDistanceSorter {
    Ref<Combatant> user;
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    bool inverse = false;

    int operator()(Ref<Combatant> x, Ref<Combatant> y) const;
};

/// Orders cells by their distance from an origin.
struct GridDistanceSorter {
    Ref<BattleGridCellComponent> origin;
    bool inverse = false;
    Ref<BattleGridCellComponent> other = {};  ///< Breaks ties, if there is one.

    int operator()(Ref<BattleGridCellComponent> x, Ref<BattleGridCellComponent> y) const;
};

}  // namespace QarnFramework
