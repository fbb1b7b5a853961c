#include "framework/combatants/effects/status_effect_cast.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectCast, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(effectID, Id(QarnDataType::StatusEffect));
    QARN_STORED(effectCast, switchUserTarget, useType, typeRemoveType, ownHitChance, useHitChance, hitChance, force,
                removeSingle, requirementType, requirement);
}

QARN_CLASS(AutoEffects, BaseData) {
    QARN_STORED(effect, attackEffect, defenceEffect);
}

}  // namespace QarnFramework
