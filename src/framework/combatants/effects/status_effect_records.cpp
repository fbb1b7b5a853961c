#include "framework/combatants/effects/status_effect_records.h"

namespace QarnFramework {

QARN_CLASS(StatusConditionSetting, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
}

QARN_CLASS(StatusEffectChangeDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(effectText, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
