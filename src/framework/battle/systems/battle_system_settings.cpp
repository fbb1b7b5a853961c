#include "framework/battle/systems/battle_system_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleSystemSettings, BaseSettings) {
    QARN_HOLDS(gridSettings, gridHighlights, fieldMode, turnBased, activeTime, realTime, phase);
}

}  // namespace QarnFramework
