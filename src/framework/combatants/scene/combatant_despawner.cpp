/*
 * Thins out combatants that do not belong to the player's group, by their distance from the
 * group's leader, by elapsed time, or by both together. The registry's events fill and shrink the
 * list of watched combatants, and the end of each frame walks that list and moves due ones out of
 * it. With `respawn` a due combatant goes to a second list of hidden ones, which the same distance
 * check later shows again or destroys. Listening to the registry starts from whichever of enabling
 * and the first frame finds the game ready, and a flag keeps it from being set up twice.
 */
#include "framework/combatants/scene/combatant_despawner.h"

#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/stored_file_meaning.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantDespawner, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_MEANS(settings, "Which combatants of other groups the despawner watches, and when it hides or destroys them.");
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
    QARN_HOLDS(combatants, despawnedCombatants, time);
}

QARN_CLASS(CombatantDespawner::Settings, BaseData) {
    QARN_STORED(despawnAllies, despawnEnemies, checkDistance, range, respawn, useDestroyRange, destroyRange, afterTime,
                resetTime, time);
    QARN_MEANS(despawnAllies,
               "Combatants outside the player's group that are not enemies of its leader, as they join the game, are "
               "watched and despawned; off, they are left alone.");
    QARN_MEANS(despawnEnemies,
               "Enemies of the player group's leader, as they join the game, are watched and despawned; off, they are "
               "left alone.");
    QARN_MEANS(checkDistance,
               "Each frame, a watched combatant outside `range` of the player group's leader is despawned, at once or "
               "after `time` with `afterTime`. With neither this nor `afterTime` the despawner switches itself off.");
    QARN_MEANS(range,
               "With `checkDistance`, how far from the player group's leader a watched combatant may be before it "
               "is despawned; with `respawn`, a hidden one that comes back within it is shown again.");
    QARN_MEANS(respawn,
               "With `checkDistance`, a despawned combatant is only hidden, and shown again when the leader comes "
               "back within `range`; off, it is destroyed.");
    QARN_MEANS(useDestroyRange,
               "With `respawn`, a hidden combatant farther than `destroyRange` from the leader is destroyed for good.");
    QARN_MEANS(destroyRange, "With `useDestroyRange`, how far from the leader a hidden combatant may be.");
    QARN_MEANS(afterTime,
               "A watched combatant is despawned once `time` runs out: with `checkDistance` the time runs only while "
               "it is out of `range`; without, from when it joins, and it is then destroyed.");
    QARN_MEANS(resetTime,
               "With `checkDistance` and `afterTime`, a combatant that comes back within `range` starts its `time` "
               "afresh; off, the time it spent out of range still counts.");
    QARN_MEANS(time,
               "With `afterTime`, the seconds before a watched combatant is despawned, worked out for each as it "
               "joins.");
}

void CombatantDespawner::OnBeforeStore() {
    // The settings go into the data file as plain, unencrypted data, and OnLoaded builds them
    // again from there.
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void CombatantDespawner::OnLoaded() {
    // Without a stored form the default settings stay in place. After the rebuild the stored form
    // is dropped, so `settings` is the one copy in use until the next store.
    if (serialize_settings) {
        settings = Make<Settings>();
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

// Watching

void CombatantDespawner::OnEnabled() {
    // Before the framework is initialized there is no registry to listen to; OnFirstFrame then
    // does the registering.
    if (Qarn::Initialized()) {
        Register();
    }
}

void CombatantDespawner::OnFirstFrame() {
    if (!settings->checkDistance && !settings->afterTime) {
        SetEnabled(false);
        return;
    }
    Register();
}

void CombatantDespawner::OnDisabled() {
    Unregister();
}

void CombatantDespawner::Register() {
    // Safe to call again: OnEnabled and OnFirstFrame may both get here, and a second binding would
    // report each combatant twice.
    if (registered || (!settings->checkDistance && !settings->afterTime)) {
        return;
    }
    const auto registry = Qarn::Game()->Combatants();
    registry->Added() += QARN_BIND(this, AddCombatant);
    registry->Removed() += QARN_BIND(this, RemoveCombatant);
    registered = true;
}

void CombatantDespawner::Unregister() {
    if (!registered) {
        return;
    }
    // Cleared before the game is looked up, so that a later Register binds again even if the game
    // was already gone and there was nothing to unbind.
    registered = false;
    if (const auto game = Qarn::Game()) {
        game->Combatants()->Added() -= QARN_BIND(this, AddCombatant);
        game->Combatants()->Removed() -= QARN_BIND(this, RemoveCombatant);
    }
}

void CombatantDespawner::AddCombatant(Ref<Combatant> combatant) {
    if (!combatant || combatant->Group()->IsPlayerGroup() || combatants.Contains(combatant)) {
        return;
    }
    const auto activeGroup = Qarn::Game()->ActiveGroup();
    const auto leader = activeGroup ? activeGroup->Leader() : Ref<Combatant>();
    // Without an active group or a leader nobody counts as an enemy, so `despawnAllies` alone
    // decides whether the combatant is watched.
    const bool enemy = leader && combatant->IsEnemy(leader);
    if (enemy ? !settings->despawnEnemies : !settings->despawnAllies) {
        return;
    }
    combatants.Add(combatant);
    if (settings->afterTime) {
        // The value is worked out once here, with the combatant as both arguments, and then counts
        // down. Without `afterTime` the map stays empty.
        time[combatant] = {settings->time->GetValue(combatant, combatant), false};
    }
}

void CombatantDespawner::RemoveCombatant(Ref<Combatant> combatant) {
    // A combatant that StopWatching has already taken off the list is not found here, so its
    // removal from the game changes nothing more.
    if (combatants.Remove(combatant) && settings->afterTime) {
        time.Remove(combatant);
    }
}

// After every frame

void CombatantDespawner::OnFrameEnd() {
    const float delta = Engine::Time::Delta();
    if (settings->checkDistance) {
        const auto activeGroup = Qarn::Game()->ActiveGroup();
        const auto leader = activeGroup ? activeGroup->Leader() : Ref<Combatant>();
        // Without a leader there is nothing to measure from, so no combatant is despawned and the
        // times out of range stand still.
        if (leader) {
            CheckByDistance(leader, delta);
        }
    } else if (settings->afterTime) {
        // A copy, so that a combatant that stops being watched does not make the walk skip the next one.
        const auto watched = combatants;
        for (auto combatant : watched) {
            auto& info = time[combatant];
            info.time -= delta;
            if (info.time <= 0) {
                // Erases the map entry that `info` refers to, so `info` must not be read after
                // this call.
                StopWatching(combatant);
                EngineWrapper::Destroy(combatant->WorldObject());
            }
        }
    }
}

void CombatantDespawner::CheckByDistance(Ref<Combatant> leader, float delta) {
    const auto range = settings->range;
    // A copy, because StopWatching shortens the real list during the walk.
    const auto watched = combatants;
    for (auto combatant : watched) {
        const bool outOfRange = range->OutOfRange(leader, combatant);
        if (!settings->afterTime) {
            if (outOfRange) {
                StopWatching(combatant);
                Despawn(combatant);
            }
            // Leaves before the map is touched: indexing it would make an entry for a combatant
            // that has no time.
            continue;
        }
        auto& info = time[combatant];
        if (outOfRange) {
            info.outOfRange = true;
            // With a `time` of 10, a combatant that spends 6 seconds out of range has 4 left. If
            // it comes back and leaves again, it is despawned after those 4 seconds, or after a
            // fresh 10 with `resetTime`.
            info.time -= delta;
            if (info.time <= 0) {
                StopWatching(combatant);
                Despawn(combatant);
            }
        } else if (settings->resetTime && info.outOfRange && range->InRange(leader, combatant)) {
            // Replacing the whole entry also clears `outOfRange`, so the time is worked out once
            // for each return and not on every frame in range.
            info = {settings->time->GetValue(combatant, combatant), false};
        }
    }
    if (!settings->respawn) {
        return;
    }
    // Copied after the first walk, so a combatant hidden a moment ago is checked in the same frame
    // and destroyed at once if it is already beyond `destroyRange`.
    const auto despawned = despawnedCombatants;
    for (auto hidden : despawned) {
        // With ranges of 10 and 50, a hidden combatant 8 away is shown, one 30 away stays hidden,
        // and one 60 away is destroyed if `useDestroyRange` is on.
        if (range->InRange(leader, hidden)) {
            despawnedCombatants.Remove(hidden);
            hidden->WorldObject()->SetActive(true);
            hidden->Animations()->UpdateAnimations();
        } else if (settings->useDestroyRange && settings->destroyRange->OutOfRange(leader, hidden)) {
            despawnedCombatants.Remove(hidden);
            EngineWrapper::Destroy(hidden->WorldObject());
        }
    }
}

void CombatantDespawner::StopWatching(Ref<Combatant> combatant) {
    combatants.Remove(combatant);
    time.Remove(combatant);
}

void CombatantDespawner::Despawn(Ref<Combatant> combatant) {
    // Expects the combatant to be off the watch list already; both callers run StopWatching first.
    if (settings->respawn) {
        combatant->WorldObject()->SetActive(false);
        despawnedCombatants.Add(combatant);
    } else {
        EngineWrapper::Destroy(combatant->WorldObject());
    }
}

}  // namespace QarnFramework
