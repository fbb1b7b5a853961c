#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Searches the cheapest ways across the grid for one combatant.
class GridPathFinder : public Managed {
    QARN_DECLARE(GridPathFinder);

public:
    void CreatePathTo(Ref<Combatant> user, Ref<BattleGridCellComponent> cell);
    /// Without the start; nothing when the cell was not reached.
    void GetPath(Ref<BattleGridCellComponent> cell, List<Ref<BattleGridCellComponent>>& list);
    void GetCombatantsOnPath(Ref<BattleGridCellComponent> cell, List<Ref<Combatant>>& list);
};

}  // namespace QarnFramework
