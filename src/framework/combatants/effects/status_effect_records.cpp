#include "framework/combatants/effects/status_effect_records.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusConditionSetting, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED(changeBlock, absorb, absorbSettings, ignoreBarrier, showText, showConsole, value, simpleOperator,
                setter, rounding, setOn, timeInitialUse, timeOnlyOnce, setEvery, keepOverflow, animateDamage,
                useAttributeChanges, attributeChanges);
}

QARN_CLASS(StatusEffectChangeDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(effectText, Per(QarnDataType::Language));
    QARN_STORED(showNoChange, lineSeparation, separation);
}

QARN_CLASS(StatusEffectEvent, BaseData) {
    QARN_STORED(gameEvent, useOn, timeInitialUse, timeOnlyOnce, useEvery, useChance, chance);
}

QARN_CLASS(StatusEffectFlyingTextSettings, BaseData) {
    QARN_STORED(useAddFlyingText, addTextSettings, useMissFlyingText, missTextSettings, useRemoveFlyingText,
                removeTextSettings);
}

QARN_CLASS(EffectModel, BaseData) {
    QARN_STORED(model, mount, autoDestroy, autoDestroyAfter, stopParticles, destroyAfter);
}

}  // namespace QarnFramework
