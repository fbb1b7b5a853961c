#include "framework/combatants/status/bonus_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(bonus, bonusPercent, percentMultiply);
}

QARN_CLASS(StatusChangeModifier, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(bonusPercent, changeType);
}

QARN_CLASS(AtkAttrBonus, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::AttackAttributes));
    QARN_STORED(bonus);
}

QARN_CLASS(DefAttrBonus, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(bonus);
}

QARN_CLASS(StatusBonusSetting, BaseData) {
    QARN_STORED_WITH(atkAttrBonus, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrBonus, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED(hitBonus, counterBonus, criticalBonus, blockBonus, escapeBonus, walkBonus, runBonus, sprintBonus,
                itemStealBonus, moneyStealBonus, itemLimitBonus, randomBattleBonus, expFactorBonus, gridMoveRangeBonus,
                statusBonus, statusChangeModifier);
}

QARN_CLASS(DifficultyBonus, BaseData) {
    QARN_STORED_WITH(bonusID, Id(QarnDataType::StatusBonus));
    QARN_STORED_WITH(difficulty, Id(QarnDataType::Difficulty));
    QARN_STORED(useDifficulty, requirement);
}

QARN_CLASS(StatusBonus, BaseIndexData) {
    QARN_STORED(name, setting);
}

QARN_CLASS(BonusSettings, BaseData) {
    QARN_STORED(useCustomBonus, custom, bonuses);
}

}  // namespace QarnFramework
