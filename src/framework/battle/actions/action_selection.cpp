#include "framework/battle/actions/action_selection.h"

namespace QarnFramework {

QARN_CLASS(BaseAttackSelection, BaseData) {
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
}

QARN_CLASS(ActionSelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
}

}  // namespace QarnFramework
