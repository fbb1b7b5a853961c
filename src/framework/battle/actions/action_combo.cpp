#include "framework/battle/actions/action_combo.h"

namespace QarnFramework {

QARN_CLASS(ActionComboRequirement, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
}

}  // namespace QarnFramework
