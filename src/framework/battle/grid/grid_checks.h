#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

// Wherever one of these is taken, an empty one lets every cell pass.
using GridCellCheck = Callback<bool(Ref<BattleGridCellComponent> cell)>;
using GridCellOriginCheck =
    Callback<bool(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell)>;

}  // namespace QarnFramework
