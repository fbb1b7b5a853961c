#include "framework/combatants/effects/content_limits.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LimitAbility, BaseData) {
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(ability, Id(QarnDataType::Ability));
}

QARN_CLASS(LimitItem, BaseData) {
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(item, Id(QarnDataType::Item));
}

}  // namespace QarnFramework
