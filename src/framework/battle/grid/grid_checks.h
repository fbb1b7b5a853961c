#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

// Wherever one of these is taken, an empty one lets every cell pass.
using GridCellCheck = Callback<bool(Ref<BattleGridCellComponent> cell)>;
using GridCellOriginCheck =
    Callback<bool(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell)>;
/// Hears each neighbour that a search may step to, with the direction of the step.
using UsePathCell = Callback<void(Ref<BattleGridCellComponent> cell, int direction)>;

/// The cells that a search has listed already; several searches may share one.
using GridCellSet = OrderedMap<Ref<BattleGridCellComponent>, bool>;

}  // namespace QarnFramework
