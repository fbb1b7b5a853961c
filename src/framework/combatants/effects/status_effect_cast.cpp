#include "framework/combatants/effects/status_effect_cast.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectCast, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(effectID, Id(QarnDataType::StatusEffect));
}

}  // namespace QarnFramework
