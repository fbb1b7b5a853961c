#include "framework/battle/core/battle_animation.h"

namespace QarnFramework {

QARN_CLASS(BattleAnimationOverride, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
}

}  // namespace QarnFramework
