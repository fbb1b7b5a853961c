#include "framework/combatants/abilities/learn_ability.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LearnAbilityTree, BaseData) {
    QARN_STORED_WITH(abilityTreeID, Id(QarnDataType::AbilityTree));
    QARN_STORED(atLevel, classLevel, showConsole, classChangeForget, classChangeLearn);
}

QARN_CLASS(LearnAbilitySetting, BaseData) {
    QARN_STORED_WITH(abilityDevelopmentID, Id(QarnDataType::AbilityDevelopment));
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED(atLevel, abilityTree, findTypesAbilityDevelopment, findTypesAbility, findTypesAbilityTree);
}

QARN_CLASS(LearnAbility, BaseData) {
    QARN_STORED(atLevel, classLevel, ability, isGroupAbility, showNotification, showConsole, classChangeForget,
                classChangeLearn);
}

QARN_CLASS(AbilityDevelopment, BaseIndexData) {
    QARN_STORED(name, atLevel);
}

}  // namespace QarnFramework
