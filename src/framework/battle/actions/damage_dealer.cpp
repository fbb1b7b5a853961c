#include "framework/battle/actions/damage_dealer.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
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

// What an ability or an item adds to the hits of the dealers that it activates.

void DamageDealerActivation::Add(Ref<DamageDealer> dealer, Ref<Combatant> user) {
    AddAudio(dealer, user);
    AddModel(dealer);
}

void DamageDealerActivation::AddAudio(Ref<DamageDealer> dealer, Ref<Combatant> user) {
    if (!addAudio || !dealer) {
        return;
    }
    if (useSoundType && targetSound) {
        dealer->SetAudioType(soundTypeID, audio);
        return;
    }
    Ref<AudioClip> clip;
    if (useSoundType) {
        clip = user ? user->Animations()->GetAudioClip(soundTypeID) : nullptr;
    } else if (audioClip) {
        clip = audioClip->Get();
    }
    dealer->SetAudioClip(clip, audio);
}

void DamageDealerActivation::AddModel(Ref<DamageDealer> dealer) {
    if (!addModel || !dealer) {
        return;
    }
    dealer->SetModel(model ? model->Get() : nullptr, mountModel, after, stopParticles ? stopAfter : -1.0f);
}

}  // namespace QarnFramework
