#include "framework/battle/systems/battle_system_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleSystemSettings, SINGLEBASE) {
    QARN_HOLDS(gridSettings, gridHighlights, fieldMode, turnBased, activeTime, realTime, phase);
}

}  // namespace QarnFramework
