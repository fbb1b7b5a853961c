#include "framework/battle/actions/action_selection.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BaseAttackSelection, BaseData) {
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(useCurrentAttack, attackIndex, forceAttackIndex, useEquipmentPart);
}

QARN_CLASS(ActionSelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(type, resetAttackIndex, attack, abilityUseHighestLevel, abilityLevel, isSilent, memberIndex, slot);
}

}  // namespace QarnFramework
