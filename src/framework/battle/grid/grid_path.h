#pragma once

#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The cells that a combatant still has to walk, and what the walk will cost. Its last cell is reserved.
class GridPath : public Managed {
    QARN_DECLARE(GridPath);

public:
    GridPath(Ref<Combatant> user, const List<Ref<BattleGridCellComponent>>& path, float moveCost);

    Ref<Combatant> User() const { return user; }
    bool IsNotUser(Ref<Combatant> combatant) { return combatant != user; }
    Ref<BattleGridCellComponent> TargetCell() const { return targetCell; }
    float MoveCost() const { return moveCost; }
    int GetRemainingPathLength() const { return path.Count(); }
    /// Drops cells from the front until one is next to the user; false when none is left.
    bool CheckValidStart();
    void ConsumeMoveCost();
    /// Puts the user on the last cell and pays, once.
    void End();
    void Clear();

    // With `remove` the cells are taken off the path.
    Ref<BattleGridCellComponent> GetNextPathCell(bool remove);
    Ref<BattleGridCellComponent> GetLastPathCell(bool remove);
    List<Ref<BattleGridCellComponent>> GetRemainingPath(bool remove);
    List<Ref<Combatant>> GetNextPathCellCombatants(bool ignoreUser, bool remove);
    List<Ref<Combatant>> GetLastPathCellCombatants(bool ignoreUser, bool remove);
    List<Ref<Combatant>> GetRemainingPathCombatants(bool ignoreUser, bool remove);
    void RemoveCell(GridPathCellSelection selection);

private:
    List<Ref<Combatant>> CombatantsOn(const List<Ref<BattleGridCellComponent>>& cells, bool ignoreUser);

    Ref<Combatant> user;
    List<Ref<BattleGridCellComponent>> path;
    Ref<BattleGridCellComponent> targetCell;
    float moveCost = 0;
    bool ended = false;
};

}  // namespace QarnFramework
