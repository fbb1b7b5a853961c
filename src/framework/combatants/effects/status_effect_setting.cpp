#include "framework/combatants/effects/status_effect_setting.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectSetting, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
}

}  // namespace QarnFramework
