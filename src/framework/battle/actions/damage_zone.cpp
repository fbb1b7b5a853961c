/*
 * Turns a damage dealer's touch into an effect on the zone's combatant. `Damage` plays the sound,
 * then shows a block text or passes the action to `Hit`, and finally starts the zone's game event.
 * `Hit` applies the zone's factor and either has the action calculate at once or wraps it in a
 * `DamageDealerAction` that performs the hit's own animation events. The zone names itself as the
 * starter of its game event, hence the event starter methods at the end.
 */
#include "framework/battle/actions/damage_zone.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/damage_dealer.h"
#include "framework/battle/actions/damage_dealer_action.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(DamageZone, DamageBase) {
    QARN_STORED(damageFactor, flyingTextAtObject, blockDamage, showBlockNotification, playSound, sound, eventAsset);
    QARN_MEANS(damageFactor,
               "The action's effect on the zone's combatant is multiplied by this when a damage dealer hits the "
               "zone: 2 for a weak spot, 0.5 for armour.");
    QARN_MEANS(flyingTextAtObject,
               "The hit's flying texts show at the zone's object; off, where the combatant's own texts show.");
    QARN_MEANS(blockDamage,
               "A hit on the zone does nothing to the combatant, as a shield would; `eventAsset` and the sound still "
               "run.");
    QARN_MEANS(showBlockNotification,
               "With `blockDamage`, a blocked hit shows the block flying text, unless the combatant blocks such "
               "texts.");
    QARN_MEANS(playSound, "A hit on the zone plays `sound` at the combatant.");
    QARN_MEANS(sound, "With `playSound`, the sound played at the combatant when the zone is hit.");
    QARN_MEANS(eventAsset,
               "A game event started each time the zone is hit, with the action's user, or the zone, as its "
               "starting object.");
}

void DamageZone::Damage(Ref<BaseAction> action) {
    // Without an action nothing happens at all, not even the sound or the event.
    if (!action) {
        return;
    }
    if (playSound && sound && combatant) {
        sound->Play(combatant);
    }
    // Null means no override: `DamageDealerAction::Calculate` then uses the text object that its
    // own caller passes.
    auto textObject = flyingTextAtObject ? Object() : nullptr;
    if (blockDamage) {
        if (showBlockNotification && combatant && !combatant->Setting()->blockFlyingTextsBlocking) {
            Qarn::Access()->Battle()->ShowBlockFlyingText("", combatant, textObject, action->Shortcut());
        }
    } else if (combatant && TargetHelper::CheckDeath(combatant, action->TargetDead())) {
        // The condition above has already made sure of `combatant`, so `Hit` lists it without a
        // test. A combatant that fails the death check skips this step, yet the event below still
        // starts.
        Hit(action, textObject);
    }
    if (eventAsset) {
        auto user = action->User();
        // Both branches are converted to `Ref<Managed>` because the conditional operator needs one
        // common type.
        Ref<Managed> startingObject = user ? Ref<Managed>(user) : Ref<Managed>(Object());
        Qarn::GameEventTicker()->StartEvent(eventAsset, this, startingObject, nullptr, /*inPause=*/false);
    }
}

void DamageZone::Hit(Ref<BaseAction> action, Ref<Engine::WorldObject> textObject) {
    // A named list is needed because `Calculate` takes its targets by non-const reference.
    List<Ref<QarnFramework::Combatant>> targets = {combatant};
    auto activation = action->GetDamageDealerActivation();
    if (activation && activation->battleAnimation->animate) {
        List<Ref<BattleEvent>> events;
        activation->battleAnimation->GetBattleAnimation(action->User(), events);
        // The factor goes in through the constructor and is multiplied with that of each
        // calculation: a step of 0.5 on a zone of 2 gives 1. If `events` stays empty,
        // `PerformAction` calculates straight away with a step factor of 1.
        Make<DamageDealerAction>(action, targets, textObject, events, damageFactor)->PerformAction();
        return;
    }
    // With no hit animation the zone's factor is passed directly as the damage factor, and the
    // empty callback means that the zone does not wait for the results.
    action->Calculate(targets, damageFactor, /*animate=*/true, textObject, {});
}

// As the starter of its hit events.

void DamageZone::EventEnded() {}

// The call goes to the topmost object of the hierarchy, since a zone may sit on a child part of
// its combatant.
void DamageZone::DontDestroy() {
    GetTransform()->Root()->Object()->KeepAcrossLoads();
}

void DamageZone::OnSceneLoaded() {}

Ref<Engine::WorldObject> DamageZone::WorldObject() {
    return Object();
}

}  // namespace QarnFramework
