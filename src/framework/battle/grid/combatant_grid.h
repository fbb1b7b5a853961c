#pragma once

#include "framework/battle/fwd.h"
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

    Vector3 Coord() const { return coord; }
    int Direction() const { return direction; }

private:
    bool isStored = false;
    Vector3 coord;
    int direction = 0;
};

/// A combatant's place on the battle grid: its cell, the further cells that a large one covers, the cells where it is
/// only a guest, and the cell that its AI is heading for.
class CombatantGrid : public Managed {
    QARN_DECLARE(CombatantGrid);

public:
    explicit CombatantGrid(Ref<Combatant> owner) : owner(owner) {}

    Ref<BattleGridCellComponent> Cell() const { return gridCell; }
    /// Takes it off its old cells and puts it on the new one, as the cell's occupant.
    void SetCell(Ref<BattleGridCellComponent> value);
    /// Steps onto a cell during a walk, as a guest if it is taken.
    void SetMoveCell(Ref<BattleGridCellComponent> cell);
    /// The destination that its AI has claimed.
    Ref<BattleGridCellComponent> CellMarkedForAI() const { return cellMarkedForAI; }
    void SetCellMarkedForAI(Ref<BattleGridCellComponent> value);
    /// Whether it may start a grid move now.
    bool CanMove();
    /// Why it may not, as the play trace tells it; none when it may.
    const char* WhyCannotMove();

    void AddSizeCells();
    void RemoveSizeCells();
    /// Takes its size cells again, as it faces now.
    void UpdateSizeCells();
    /// Its size area turns with it.
    bool InLocalSpace();
    bool HasGuestCells() const { return !guestGridCells.IsEmpty(); }
    void AddGuestCell(Ref<BattleGridCellComponent> cell);
    void RemoveGuestCell(Ref<BattleGridCellComponent> cell);

    void HighlightCells(GridHighlightType type);
    void StopHighlightCells(GridHighlightType type);
    /// Where it would stand on that cell, facing that way.
    void HighlightCells(Ref<BattleGridCellComponent> cell, int direction, GridHighlightType type);
    void StopHighlightCells(Ref<BattleGridCellComponent> cell, int direction, GridHighlightType type);

    // Distances between any of its cells and any of the other's
    bool CheckDistance(Ref<Combatant> other, bool blockDiagonalDistance1, int value, int value2, ValueCheckType type,
                       GridCellOriginCheck check);
    bool CheckDistance(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1, int value, int value2,
                       ValueCheckType type, GridCellOriginCheck check);
    bool InRange(Ref<Combatant> other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                 GridCellOriginCheck check);
    bool InRange(Ref<BattleGridCellComponent> other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                 GridCellOriginCheck check);
    /// Between the main cells only.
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

    /// The main cell and the size cells.
    int CellCount() const;
    /// 0 is the main cell, then the size cells.
    Ref<BattleGridCellComponent> GetCell(int index) const;
    bool PlaceOnCheck(Ref<BattleGridCellComponent> cell);
    bool CanPlaceOn(Ref<BattleGridCellComponent> cell, int direction);
    bool CanRotateTo(int direction);
    /// Blocked cells are not tested here.
    bool CanMoveTo(Ref<BattleGridCellComponent> cell, bool checkSize, int direction);
    bool IsOnCell(Ref<BattleGridCellComponent> cell);
    /// The cell and, for a large combatant, its size area there.
    bool CheckCells(Ref<BattleGridCellComponent> cell, int direction, GridCellCheck check);
    /// From its main cell or any size cell.
    bool CheckCells(GridCellOriginCheck check, Ref<BattleGridCellComponent> cell);
    bool IsOnCellType(const List<int>& cellTypeIDs);

    bool HasStoredCell() const { return !storedCell.IsNull(); }
    Ref<StoredCell> Stored() {
        if (!storedCell) {
            storedCell = Make<StoredCell>();
        }
        return storedCell;
    }

private:
    bool UsesCellSize();
    Ref<GridCellAreaSettings> SizeArea();
    List<Ref<BattleGridCellComponent>> OwnCells() const;
    List<Ref<BattleGridCellComponent>> PreviewCells(Ref<BattleGridCellComponent> cell, int direction);
    void RestoreOthersHighlight(Ref<BattleGridCellComponent> cell);

    Ref<Combatant> owner;
    Ref<BattleGridCellComponent> gridCell;
    List<Ref<BattleGridCellComponent>> sizeGridCells;
    Ref<BattleGridCellComponent> cellMarkedForAI;
    List<Ref<BattleGridCellComponent>> guestGridCells;
    Ref<StoredCell> storedCell;
};

/// Orders combatants by their distance in cells from a user; those on no cell last.
struct CombatantGridDistanceSorter {
    Ref<Combatant> user;
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    bool inverse = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders cells by their distance from an origin, and then from another cell.
struct GridDistanceSorter {
    Ref<BattleGridCellComponent> origin;
    Ref<BattleGridCellComponent> other;
    bool inverse = false;
    /// Straight neighbours before diagonal ones, where both count as one step.
    bool checkNonDiagonal1 = false;

    GridDistanceSorter(Ref<BattleGridCellComponent> origin, bool inverse);
    GridDistanceSorter(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> other, bool inverse);

    int Compare(Ref<BattleGridCellComponent> x, Ref<BattleGridCellComponent> y) const;
    int operator()(Ref<BattleGridCellComponent> x, Ref<BattleGridCellComponent> y) const { return Compare(x, y); }
};

}  // namespace QarnFramework
