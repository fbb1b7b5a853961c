/*
 * Picks the game event that runs for a combatant at moments such as its set-up, its spawn or the
 * start of its turn, in two steps. The settings of a kind of combatant first choose between their
 * own set of events and the battle settings' one. The set they hand back then picks one of three
 * assets by the combatant's relation to the player and starts it through the game event ticker.
 * Both choices are made anew on each call, so a new leader of the player's group counts from the
 * next event on. Loading also carries older layouts over, once the base has read the stored
 * fields.
 */
#include "framework/combatants/core/combatant_event_settings.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/core/key_faction_event_setting.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(FactionEventSetting, BaseData) {
    QARN_STORED(playerEvent, allyEvent, enemyEvent);
    QARN_MEANS(playerEvent, "The event run for a combatant of the player's group.");
    QARN_MEANS(allyEvent, "The event run for an ally of the player.");
    QARN_MEANS(enemyEvent, "The event run for an enemy of the player.");
}

// Each `own...` flag works only together with its events: with the flag set but no events stored,
// the getters below still fall back to the battle settings.
QARN_CLASS(CombatantEventSettings, BaseData) {
    QARN_STORED(ownInitEvents, initEvents, ownSpawnEvents, spawnEvents, ownTurnStartEvents, turnStartEvents,
                ownTurnEndEvents, turnEndEvents, replaceCustomEvents, customEvents, replaceSVChangeEvents,
                svChangeEvent);
    QARN_MEANS(ownInitEvents, "Runs `initEvents` as it is set up, in place of the battle settings' ones.");
    QARN_MEANS(initEvents, "The events run as it is set up, with `ownInitEvents`.");
    QARN_MEANS(ownSpawnEvents, "Runs `spawnEvents` as its model spawns, in place of the battle settings' ones.");
    QARN_MEANS(spawnEvents, "The events run as its model spawns, with `ownSpawnEvents`.");
    QARN_MEANS(ownTurnStartEvents, "Runs `turnStartEvents` as its turn starts, in place of the battle settings' ones.");
    QARN_MEANS(turnStartEvents, "The events run as its turn starts, with `ownTurnStartEvents`.");
    QARN_MEANS(ownTurnEndEvents, "Runs `turnEndEvents` as its turn ends, in place of the battle settings' ones.");
    QARN_MEANS(turnEndEvents, "The events run as its turn ends, with `ownTurnEndEvents`.");
    QARN_MEANS(replaceCustomEvents,
               "Only its own `customEvents` count, without the battle settings' ones of the same key.");
    QARN_MEANS(customEvents,
               "Events that steps and menus start on it by key; its own come before the battle settings' ones.");
    QARN_MEANS(
        replaceSVChangeEvents,
        "Only its own `svChangeEvent` run when its status values change, without the status values' own events.");
    QARN_MEANS(svChangeEvent, "Events run when one of its status values changes, each for its status value.");
}

// Three events, one for each relation to the player

void FactionEventSetting::SetData(Ref<DataObject> data) {
    // The base reads the stored fields first, so that the upgrades below work on the sources it
    // leaves behind.
    BaseData::SetData(data);
    // Older data held the event assets themselves under the same keys.
    playerEvent->Upgrade(data, "playerEvent");
    allyEvent->Upgrade(data, "allyEvent");
    enemyEvent->Upgrade(data, "enemyEvent");
}

// The order of the tests matters: a player-controlled combatant is settled before the leader is
// asked. The relation is that of the active group's leader, and whoever is not its enemy counts as
// an ally, a neutral combatant included. Without an active group or a leader there is no one to
// compare with, and the ally's event is taken.
Ref<AssetSource<QarnGameEvent>> FactionEventSetting::SourceFor(Ref<Combatant> combatant) {
    if (combatant->IsPlayerControlled()) {
        return playerEvent;
    }
    const Ref<Group> active = Qarn::Game()->ActiveGroup();
    const Ref<Combatant> player = active ? active->Leader() : Ref<Combatant>();
    return player && player->IsEnemy(combatant) ? enemyEvent : allyEvent;
}

bool FactionEventSetting::HasEvent(Ref<Combatant> combatant) {
    // The null test comes first because `SourceFor` calls the combatant at once.
    return combatant && !SourceFor(combatant)->Get().IsNull();
}

void FactionEventSetting::StartEvent(Ref<Combatant> combatant, const Notify& finishedCallback) {
    // A missing combatant, a game that is not running and an empty source all end in a null asset,
    // so the one test below covers all three.
    const Ref<QarnGameEvent> asset =
        combatant && Qarn::Game()->Running() ? SourceFor(combatant)->Get() : Ref<QarnGameEvent>();
    if (asset) {
        Qarn::GameEventTicker()->StartEvent(asset, Ref<Managed>(combatant), Ref<SelectedDataHandler>(),
                                            /*inPause=*/false, finishedCallback);
    } else if (finishedCallback) {
        // A caller that waits for the event to finish would otherwise wait for ever, as no event
        // is there to report its end.
        finishedCallback();
    }
}

// A kind of combatant's events

void CombatantEventSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kInitGameEvent("initGameEvent");
    static const DataKey kSpawnGameEvent("spawnGameEvent");
    // Only the set-up and spawn events have older keys to carry over; the turn events are left as
    // the base read them.
    UpgradeEvents(data, kInitGameEvent, ownInitEvents, initEvents);
    UpgradeEvents(data, kSpawnGameEvent, ownSpawnEvents, spawnEvents);
}

// Leaves `own` and `events` alone when the key holds neither older form. Otherwise it sets the
// flag, without which the getters would ignore the events, and replaces whatever the base loaded
// with a new set.
void CombatantEventSettings::UpgradeEvents(Ref<DataObject> data, const DataKey& key, bool& own,
                                           Ref<FactionEventSetting>& events) {
    // One asset under the key served every combatant, so all three relations receive the same one:
    // an old spawn event then runs for player, ally and enemy alike.
    if (data->Contains<QarnGameEvent>(key)) {
        own = true;
        events = Make<FactionEventSetting>();
        for (auto source : {events->playerEvent, events->allyEvent, events->enemyEvent}) {
            source->Upgrade(data, key.Text());
        }
    } else if (const auto saved = data->GetFile(key)) {
        own = true;
        events = Make<FactionEventSetting>();
        // Here the key holds a nested record instead of an asset, and each of the three sources
        // reads that same record.
        for (auto source : {events->playerEvent, events->allyEvent, events->enemyEvent}) {
            source->SetData(saved);
        }
    }
}

Ref<FactionEventSetting> CombatantEventSettings::InitEvents() {
    return ownInitEvents && initEvents ? initEvents : Qarn::BattleSettings()->initEvents;
}

Ref<FactionEventSetting> CombatantEventSettings::SpawnEvents() {
    return ownSpawnEvents && spawnEvents ? spawnEvents : Qarn::BattleSettings()->spawnEvents;
}

Ref<FactionEventSetting> CombatantEventSettings::TurnStartEvents() {
    return ownTurnStartEvents && turnStartEvents ? turnStartEvents : Qarn::BattleSettings()->turnStartEvents;
}

Ref<FactionEventSetting> CombatantEventSettings::TurnEndEvents() {
    return ownTurnEndEvents && turnEndEvents ? turnEndEvents : Qarn::BattleSettings()->turnEndEvents;
}

// Own events win over the battle settings' ones of the same key. With own events for "wave" only,
// asking for "bow" finds the battle settings' entry, or null once `replaceCustomEvents` is set.
// Null also comes back when neither list has the key.
Ref<KeyFactionEventSetting> CombatantEventSettings::GetCustomEvent(const std::string& eventKey) {
    const auto matches = [&](const Ref<KeyFactionEventSetting>& entry) { return entry->eventKey == eventKey; };
    if (auto own = customEvents.Find(matches)) {
        return own;
    }
    return replaceCustomEvents ? Ref<KeyFactionEventSetting>() : Qarn::BattleSettings()->customEvents.Find(matches);
}

}  // namespace QarnFramework
