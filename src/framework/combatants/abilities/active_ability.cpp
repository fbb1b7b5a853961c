#include "framework/combatants/abilities/active_ability.h"

namespace QarnFramework {

QARN_CLASS(AbilityCombo, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
}

QARN_CLASS(ActiveAbility, BaseData) {
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
}

}  // namespace QarnFramework
