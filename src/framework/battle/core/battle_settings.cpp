#include "framework/battle/core/battle_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleSettings, SINGLEBASE) {
    QARN_STORED_WITH(defaultActionCombo, Id(QarnDataType::ActionCombo));
}

}  // namespace QarnFramework
