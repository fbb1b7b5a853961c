#include "framework/combatants/status/random_bonuses.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(RandomStatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(setIn, bonus, useChance, chance);
}

QARN_CLASS(RandomAttackAttributeBonus, BaseData) {
    QARN_STORED(attackAttribute, bonus, useChance, chance);
}

QARN_CLASS(RandomDefenceAttributeBonus, BaseData) {
    QARN_STORED(defenceAttribute, bonus, useChance, chance);
}

}  // namespace QarnFramework
