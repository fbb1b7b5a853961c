#include "framework/battle/actions/damage_type.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(DamageType, BaseIndexData) {
    QARN_STORED_WITH(damageAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(criticalDamageAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(evadeAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(blockAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED(name, useDamage, useCriticalDamage, useEvade, useBlock);
}

}  // namespace QarnFramework
