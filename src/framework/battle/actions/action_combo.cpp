#include "framework/battle/actions/action_combo.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ActionComboRequirement, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(type, anyAttack, attackIndex, abilityAnyLevel, abilityLevel, slot);
}

QARN_CLASS(ActionComboStageSettings, BaseData) {
    QARN_STORED(availableTime, requirementAction, useReplacementAction, resetStageOnFail, replacementAction);
}

QARN_CLASS(ActionComboSettings, BaseIndexData) {
    QARN_STORED(name, decreaseTime, action);
}

QARN_CLASS(ActionCombo, Managed) {
    QARN_HOLDS(settings, usedAction);
}

}  // namespace QarnFramework
