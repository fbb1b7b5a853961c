/*
 * Declares the zone that receives a dealer's action and can itself start a game event.
 */
#pragma once

#include "framework/battle/actions/damage_base.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/events/core/event_starter.h"

namespace QarnFramework {

/// A part of a combatant that damage dealers can hit.
class DamageZone : public DamageBase, public virtual IEventStarter {
    QARN_DECLARE(DamageZone);

public:
    // At 1 the action's effect is passed on unscaled.
    float damageFactor = 1.0f;
    bool flyingTextAtObject = false;
    // Takes precedence over `damageFactor`, because a blocked hit does not reach `Hit`.
    bool blockDamage = false;
    bool showBlockNotification = false;
    bool playSound = false;
    Ref<PlayAudioCombatantForComponent> sound;
    Ref<QarnGameEvent> eventAsset;

    virtual void Damage(Ref<BaseAction> action);
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

private:
    // Expects a non-null action and a zone that has a combatant; `Damage` checks both.
    void Hit(Ref<BaseAction> action, Ref<Engine::WorldObject> textObject);
};

}  // namespace QarnFramework
