#include "framework/combatants/abilities/learn_ability.h"

namespace QarnFramework {

QARN_CLASS(LearnAbilityTree, BaseData) {
    QARN_STORED_WITH(abilityTreeID, Id(QarnDataType::AbilityTree));
}

QARN_CLASS(LearnAbilitySetting, BaseData) {
    QARN_STORED_WITH(abilityDevelopmentID, Id(QarnDataType::AbilityDevelopment));
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
}

}  // namespace QarnFramework
