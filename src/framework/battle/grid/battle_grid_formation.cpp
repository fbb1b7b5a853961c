#include "framework/battle/grid/battle_grid_formation.h"

namespace QarnFramework {

QARN_CLASS(BattleGridFormation, BaseIndexData) {
    QARN_STORED(name);
}

QARN_CLASS(BattleGridFormationsSettings, Registry<BattleGridFormation>) {}

}  // namespace QarnFramework
