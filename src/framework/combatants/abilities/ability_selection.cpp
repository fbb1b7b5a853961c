#include "framework/combatants/abilities/ability_selection.h"

namespace QarnFramework {

QARN_CLASS(AbilitySelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
}

QARN_CLASS(ActiveAbilitySelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
}

}  // namespace QarnFramework
