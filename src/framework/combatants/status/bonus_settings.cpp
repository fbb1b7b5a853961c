#include "framework/combatants/status/bonus_settings.h"

namespace QarnFramework {

QARN_CLASS(StatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(StatusChangeModifier, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(AtkAttrBonus, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::AttackAttributes));
}

QARN_CLASS(DefAttrBonus, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::DefenceAttributes));
}

QARN_CLASS(StatusBonusSetting, BaseData) {
    QARN_STORED_WITH(atkAttrBonus, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrBonus, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
}

QARN_CLASS(DifficultyBonus, BaseData) {
    QARN_STORED_WITH(bonusID, Id(QarnDataType::StatusBonus));
    QARN_STORED_WITH(difficulty, Id(QarnDataType::Difficulty));
}

}  // namespace QarnFramework
