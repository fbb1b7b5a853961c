#pragma once

#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The cells that a combatant still has to walk, and what the walk will cost. Its last cell is reserved.
class GridPath : public Managed {
    QARN_DECLARE(GridPath);

public:
    /// The path keeps a list of its own with the cells given.
    GridPath(Ref<Combatant> user, const List<Ref<BattleGridCellComponent>>& path, float moveCost);
    /// The path keeps the list itself, or none: the cells it trims from the end, and those taken off it later, are
    /// gone from the list for every holder.
    GridPath(Ref<Combatant> user, Ref<SharedList<Ref<BattleGridCellComponent>>> path, float moveCost);

    Ref<Combatant> User() const { return user; }
    bool IsNotUser(Ref<Combatant> combatant) { return combatant != user; }
    Ref<BattleGridCellComponent> TargetCell() const { return targetCell; }
    float MoveCost() const { return moveCost; }
    /// 0 once the path has let go of its cells.
    int GetRemainingPathLength() const { return path ? path->Count() : 0; }
    /// Drops cells from the front until one is next to the user; false when none is left.
    bool CheckValidStart();
    void ConsumeMoveCost();
    /// Puts the user on the last cell and pays, once.
    void End();
    /// Lets go of the cells, pays nothing and gives the target cell free.
    void Clear();

    // With `remove` the cells are taken off the path.
    Ref<BattleGridCellComponent> GetNextPathCell(bool remove);
    Ref<BattleGridCellComponent> GetLastPathCell(bool remove);
    /// The path's own list of the cells still to walk, on which the path goes on working, or none when it has let go
    /// of it; with `remove` the path lets go of it, and whoever holds it keeps the cells.
    Ref<SharedList<Ref<BattleGridCellComponent>>> GetRemainingPath(bool remove);
    List<Ref<Combatant>> GetNextPathCellCombatants(bool ignoreUser, bool remove);
    List<Ref<Combatant>> GetLastPathCellCombatants(bool ignoreUser, bool remove);
    List<Ref<Combatant>> GetRemainingPathCombatants(bool ignoreUser, bool remove);
    void RemoveCell(GridPathCellSelection selection);

private:
    List<Ref<Combatant>> CombatantsOn(const List<Ref<BattleGridCellComponent>>& cells, bool ignoreUser);

    Ref<Combatant> user;
    Ref<SharedList<Ref<BattleGridCellComponent>>> path;
    Ref<BattleGridCellComponent> targetCell;
    float moveCost = 0;
    bool ended = false;
};

}  // namespace QarnFramework
