#include "framework/battle/actions/damage_dealer.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(DamageDealerActivation, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    QARN_STORED(addAudio, useSoundType, targetSound, audioClip, audio, addModel, model, mountModel, stopParticles,
                stopAfter, after, battleAnimation);
}

QARN_CLASS(DamageDealer, DamageBase) {
    QARN_STORED(type, changeCollider, expand, alwaysOn, alwaysOnAbilityID, alwaysOnConsumeCosts, setCombatant,
                factionID, combatantSetting, destroyAfterTime, destroyTime, destroyOnDamage, destroyOnCollision,
                zoneFromChildren, zoneFromParent, autoField, autoTurnBased, autoActiveTime, autoRealTime, autoPhase,
                autoGridBattles, oneTimeDamage, oneTarget, resetTargets, targetResetTime, damageEvery, baseAttack,
                counterAttack, abilityID, itemID);
    QARN_STORED(activationTag);
    QARN_HOLDS(action, blocked, damageBlocked, audioClip, audioSettings, model, colliderComponent, collider2DComponent);
}

}  // namespace QarnFramework
