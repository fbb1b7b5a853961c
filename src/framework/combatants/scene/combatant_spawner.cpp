/*
 * Spawns groups of combatants for a list of entries, at points or at random on the ground below a
 * collider's top, and keeps one record per entry of its groups and pending respawns. SetUp decides
 * whether the spawner stays, fits the per-entry lists, and then restores remembered groups or
 * checks the automatic start. StartEvent and the respawn timers in OnFrame start routines that
 * repeat TrySpawnTraced and let a frame pass after a run of failures, while SpawnAt makes the
 * group and counts it. OnDestroyed stores the records and can remove what was spawned.
 */
#include "framework/combatants/scene/combatant_spawner.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_group.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(CombatantSpawner, BaseBattleComponent) {
    QARN_STORED(repeatCheckSpawn, repeatCheckTime, useAppearingChance, appearingChance, appearingChanceFailSetID,
                layerMask, spawnRandom, useChanceSelection, respawnRandom, roundSpawnPosition, rememberCombatants,
                destroySpawned, spawnerID, spawnAtPosition, spawnPoint, battleComponentObject, setBCPos, setBCRot,
                useNearestArena, arenaRange, battleType, combatant, combatantChance, quantity, randomRotation, setScale,
                scale, spawnAll, respawn, respawnTime);
    QARN_STORED(despawn, despawnTime, blockMoveAI, ownMoveAI);
    QARN_STORED_WITH(moveAIID, IdInPlace(QarnDataType::MoveAI));
    QARN_STORED(randomWaypointOrder, waypoints);
    QARN_HOLDS(colliderComponent, collider2DComponent, spawned);
    QARN_MEANS(repeatCheckSpawn,
               "When an automatic start finds the conditions failing, they are checked again every "
               "`repeatCheckTime` seconds until they hold.");
    QARN_MEANS(repeatCheckTime, "With `repeatCheckSpawn`, the seconds between checks; 0 or less checks every 0.1 s.");
    QARN_MEANS(useAppearingChance,
               "As the scene starts, the spawner is there only by `appearingChance`; otherwise its "
               "object is removed.");
    QARN_MEANS(appearingChance, "With `useAppearingChance`, the chance in percent that the spawner is there.");
    QARN_MEANS(appearingChanceFailSetID,
               "With `useSceneID`, when the spawner's appearing chance fails, its scene id counts as a finished "
               "battle, so it stays away from then on.");
    QARN_MEANS(layerMask, "In an area spawn, the layers a ray down from a random point can hit to find the ground.");
    QARN_MEANS(spawnRandom, "A start spawns one random entry of `combatant`; off, every entry.");
    QARN_MEANS(useChanceSelection,
               "With `spawnRandom`, the entry is drawn by the weights of `combatantChance`; off, "
               "each entry is as likely.");
    QARN_MEANS(respawnRandom,
               "With `spawnRandom`, a respawn draws its entry anew; off, the entry that died comes back.");
    QARN_MEANS(roundSpawnPosition,
               "In an area spawn, how a random point is rounded across the ground, for spawning on "
               "a grid of whole or half units.");
    QARN_MEANS(rememberCombatants,
               "With a `spawnerID`, the spawned combatants and their places are kept when the "
               "scene is left and come back with it.");
    QARN_MEANS(destroySpawned, "When the spawner goes, the combatants it spawned go with it.");
    QARN_MEANS(spawnerID,
               "The name under which `rememberCombatants` keeps the spawned combatants in the scene; empty, "
               "nothing is kept.");
    QARN_MEANS(spawnAtPosition,
               "Combatants spawn at a `spawnPoint` (or the spawner's object), even when the object has "
               "a collider; off, a collider makes it an area where they spawn at random on the "
               "ground.");
    QARN_MEANS(spawnPoint,
               "The objects one of which, at random, is where a combatant spawns outside an area; none, "
               "the spawner's own place.");
    QARN_MEANS(battleComponentObject,
               "The object whose battle component a battle with a spawned group takes place "
               "in; none, the nearest one with `useNearestArena`, else a new one where the "
               "battle starts.");
    QARN_MEANS(setBCPos, "The battle component's object is moved to where the battle starts.");
    QARN_MEANS(setBCRot, "The battle component's object is turned the way the battle starts.");
    QARN_MEANS(useNearestArena,
               "Without a `battleComponentObject`, the nearest battle component within `arenaRange` "
               "is used.");
    QARN_MEANS(arenaRange, "With `useNearestArena`, how far the battle component may be from where the battle starts.");
    QARN_MEANS(battleType, "The battle system the spawned groups fight with.");
    QARN_MEANS(combatant,
               "The entries: each is a combatant or group to spawn, with its requirements; an entry whose "
               "requirements fail is skipped. The lists below hold one value for each entry.");
    QARN_MEANS(combatantChance, "For each entry, its weight in percent when `useChanceSelection` draws one.");
    QARN_MEANS(quantity, "For each entry, how many groups of it are there at most, counting those waiting to respawn.");
    QARN_MEANS(randomRotation, "For each entry, a spawned group faces a random way; off, the way the spawner faces.");
    QARN_MEANS(setScale, "For each entry, a spawned group's leader gets `scale`.");
    QARN_MEANS(scale, "For each entry with `setScale`, the scale the leader spawns with.");
    QARN_MEANS(spawnAll, "For each entry, every battle member of a spawned group is placed, not just its leader.");
    QARN_MEANS(respawn, "For each entry, a group whose members have all died comes back after `respawnTime`.");
    QARN_MEANS(respawnTime,
               "For each entry with `respawn`, the seconds of battle time before a dead group comes back.");
    QARN_MEANS(despawn,
               "For each entry, a spawned group is removed after `despawnTime` seconds, unless one of it is in "
               "a battle then.");
    QARN_MEANS(despawnTime, "For each entry with `despawn`, the seconds a spawned group stays.");
    QARN_MEANS(blockMoveAI,
               "For each entry, the spawned combatants get no move AI, even where their settings give one.");
    QARN_MEANS(ownMoveAI, "For each entry, the spawned combatants get the move AI `moveAIID` in place of their own.");
    QARN_MEANS(moveAIID, "For each entry with `ownMoveAI`, the move AI the spawned combatants get.");
    QARN_MEANS(randomWaypointOrder, "The spawned combatants' move AIs go through `waypoints` in a random order.");
    QARN_MEANS(waypoints, "The places the spawned combatants' move AIs walk between; none keeps their own.");
}

namespace {

/// Brings a per-entry list to the number of entries, filling with the value that a new entry has.
template <class T>
void FitSpawnerEntries(List<T>& values, int count, const T& filler) {
    // Trimming from the end keeps the remaining values at the index of their entry.
    while (values.Count() > count) {
        values.RemoveAt(values.Count() - 1);
    }
    while (values.Count() < count) {
        values.Add(filler);
    }
}

// An index outside the list counts as false, so the move AI questions below can be asked with an
// index that has no entry.
template <class T>
bool SpawnerEntryFlag(const List<T>& values, int index) {
    return values.HasIndex(index) && values[index];
}

/// Tries that fail in a row before a spawn routine lets a frame pass.
constexpr int kSpawnerTriesPerFrame = 11;

}  // namespace

// Set-up

InteractionType CombatantSpawner::Type() {
    return InteractionType::Battle;
}

void CombatantSpawner::OnFirstFrame() {
    SetUp();
}

// Runs from OnFirstFrame, or earlier if StartEvent comes first; `initialized` keeps the second
// call from rolling the appearing chance again. The order matters: the lists must be fitted and
// the records made before Restore or a start routine indexes them.
void CombatantSpawner::SetUp() {
    if (!Qarn::Access()->Combatant()->HasSpawnCreationAuthority()) {
        RemoveSelf();
        return;
    }
    if (initialized) {
        return;
    }
    initialized = true;
    if (useAppearingChance && !Qarn::GameSettings()->CheckRandom(appearingChance)) {
        // Once the scene id is set, the IsSceneIDSet check further down removes the spawner on a
        // later visit even if its chance succeeds then.
        if (appearingChanceFailSetID) {
            SetSceneID(true);
        }
        if (PlayTrace::Events()) {
            TraceRemoved("its appearingChance " + ToString(appearingChance) + " missed");
        }
        RemoveSelf();
        return;
    }
    // With spawnAtPosition on, both collider fields stay empty and TakeSpawnArea reports no area.
    if (!spawnAtPosition) {
        colliderComponent = Object()->GetComponent<Collider>();
        collider2DComponent = Object()->GetComponent<Collider2D>();
    }
    FitEntryLists();
    if (CheckAutoDestroy()) {
        return;
    }
    if (IsSceneIDSet()) {
        if (PlayTrace::Events()) {
            TraceRemoved(kFoughtAlready);
        }
        RemoveSelf();
        return;
    }
    // `spawned` and `misses` run parallel to `combatant`, one element per entry. TrySpawnTraced
    // indexes both without a check, so they have to be filled together.
    spawned.Clear();
    misses.Clear();
    for (int i = 0; i < combatant.Count(); ++i) {
        spawned.Add(Make<SpawnerData>());
        misses.Add({});
    }
    // Remembered groups take the place of an automatic start; the start conditions are not even
    // checked after a successful restore.
    if (!Restore()) {
        CheckAutoStart();
    }
}

void CombatantSpawner::RemoveSelf() {
    // Must be set before the object is destroyed, because OnDestroyed calls StoreSpawned, which
    // would otherwise be free to keep the records of a spawner that removed itself.
    dontRemember = true;
    EngineWrapper::Destroy(Object());
}

// Afterwards each of these lists has exactly one value per entry, which lets the spawn code index
// them unchecked. The fillers differ: with three entries, a quantity list of {2} becomes {2, 0,
// 0}, so the last two spawn nothing, while a chance list of {50} becomes {50, 100, 100}.
void CombatantSpawner::FitEntryLists() {
    const int count = combatant.Count();
    // Taken before the padding, so that TraceNoQuantity can tell a quantity of 0 that was entered
    // from one that was filled in.
    quantitiesGiven = quantity.Count();
    FitSpawnerEntries(combatantChance, count, 100.0f);
    FitSpawnerEntries(quantity, count, 0);
    FitSpawnerEntries(randomRotation, count, false);
    FitSpawnerEntries(setScale, count, false);
    FitSpawnerEntries(scale, count, Vector3());
    FitSpawnerEntries(spawnAll, count, false);
    FitSpawnerEntries(respawn, count, false);
    FitSpawnerEntries(respawnTime, count, 0.0f);
    FitSpawnerEntries(despawn, count, false);
    FitSpawnerEntries(despawnTime, count, 0.0f);
    FitSpawnerEntries(blockMoveAI, count, false);
    FitSpawnerEntries(ownMoveAI, count, false);
    FitSpawnerEntries(moveAIID, count, 0);
}

void CombatantSpawner::CheckAutoStart() {
    if (startType != EventStartType::Autostart) {
        return;
    }
    if (AutoStartConditionsHold()) {
        DoAutoStart();
    } else if (repeatCheckSpawn) {
        // Only a failed check starts the wait, so the chain of checks ends by itself with the
        // first one that holds.
        StartRoutine(RepeatAutoStartCheck());
    }
}

// Waits once and checks once. Repetition comes from CheckAutoStart, which starts this routine anew
// when the conditions still fail.
Routine CombatantSpawner::RepeatAutoStartCheck() {
    const float wait = repeatCheckTime > 0 ? repeatCheckTime : 0.1f;
    co_await Seconds(wait);
    CheckAutoStart();
}

// -1 stands for an entry that does not despawn. An entry with `despawn` on and a time of 30 gives
// 30; with it off, the 30 is ignored.
float CombatantSpawner::EntryDespawnTime(int index) const {
    return despawn[index] ? despawnTime[index] : -1.0f;
}

// Remembering

bool CombatantSpawner::Restore() {
    if (!rememberCombatants || spawnerID.empty()) {
        return false;
    }
    const auto data = Qarn::Game()->Scene()->GetSpawnerData(sceneName, spawnerID);
    List<Ref<DataObject>> entries;
    // Records are matched to entries by index alone, so data with another number of entries is
    // refused. Three stored records for a spawner that now has four entries are ignored, and the
    // spawner begins as if nothing had been kept.
    if (!data || !data->Get("spawned", entries) || entries.Count() != spawned.Count()) {
        return false;
    }
    for (int i = 0; i < spawned.Count(); ++i) {
        // The record gets its spawner, index and timing from the current lists before it loads its
        // groups.
        spawned[i]->UpdateSpawner(this, i, respawn[i], EntryDespawnTime(i));
        spawned[i]->LoadGame(entries[i]);
    }
    // Without this, StoreSpawned would keep nothing the next time the scene is left, and
    // StartFromEvent would start another spawn on top of the restored groups.
    isSpawned = true;
    return true;
}

void CombatantSpawner::StoreSpawned() {
    // A spawner that has not started, was despawned as a whole, or removed itself leaves the
    // scene's stored data as it is.
    if (!rememberCombatants || spawnerID.empty() || spawned.IsEmpty() || !isSpawned || dontRemember) {
        return;
    }
    List<Ref<DataObject>> entries;
    // Saved in entry order, which is what Restore relies on.
    for (auto record : spawned) {
        entries.Add(record->SaveGame());
    }
    const auto data = Make<DataObject>();
    data->Set("spawned", entries);
    Qarn::Game()->Scene()->SetSpawnerData(sceneName, spawnerID, data);
}

void CombatantSpawner::OnDestroyed() {
    BaseBattleComponent::OnDestroyed();
    // Nothing is stored while a game loads, nor once the framework has gone.
    const auto saves = Qarn::SaveGame();
    if (!saves) {
        return;
    }
    if (!saves->IsLoading()) {
        StoreSpawned();
    }
    // Has to follow the storing, so that the records are saved while their combatants are still
    // there.
    if (destroySpawned) {
        for (auto record : spawned) {
            record->Destroy();
        }
    }
}

// Starting

void CombatantSpawner::StartEvent(Ref<WorldObject> /*startingObject*/) {
    CancelAutoDestroy();
    // An event can arrive before the first frame, when there are no records yet.
    if (!initialized) {
        SetUp();
    }
    // Covers a spawner without entries as well as one that SetUp has just removed: it returned
    // before making records, so nothing may be spawned.
    if (spawned.IsEmpty()) {
        return;
    }
    // Set before the routines have spawned anything, so that a StartFromEvent arriving while they
    // still wait for a frame does not start a second run.
    isSpawned = true;
    if (spawnRandom) {
        StartRoutine(SpawnEntry(GetRandomSpawnIndex()));
    } else {
        StartRoutine(SpawnEveryEntry());
    }
}

// Starts at most once until Despawn clears isSpawned. StartEvent itself has no such check and can
// be called again to fill entries up to their quantity.
void CombatantSpawner::StartFromEvent() {
    if (!isSpawned) {
        StartEvent({});
    }
}

int CombatantSpawner::GetRandomSpawnIndex() {
    if (!useChanceSelection) {
        return EngineWrapper::Range(0, combatant.Count());
    }
    // The weights are laid end to end and the draw picks the stretch it falls in. With weights 30
    // and 70, a draw of 12 gives entry 0 and a draw of 45 gives entry 1; a draw of exactly 30
    // touches both, and the earlier entry wins.
    const float drawn = Qarn::GameSettings()->GetRandom();
    float sum = 0;
    for (int i = 0; i < combatantChance.Count(); ++i) {
        if (sum <= drawn && drawn <= sum + combatantChance[i]) {
            return i;
        }
        sum += combatantChance[i];
    }
    // The draw lay past the sum of the weights, as 80 does with weights 20 and 30. EntryAvailable
    // turns the -1 down, so that start spawns nothing.
    return -1;
}

bool CombatantSpawner::EntryAvailable(int index) {
    // The range tests must come first, as index can be -1 from the random draw. Requirements are
    // checked once per routine here, not before each group.
    if (index >= 0 && index < combatant.Count() && index < spawned.Count() && combatant[index]->CheckRequirements()) {
        return true;
    }
    if (PlayTrace::Events()) {
        TraceEntryRefused(index);
    }
    return false;
}

Routine CombatantSpawner::SpawnEntry(int index) {
    if (!EntryAvailable(index)) {
        co_return;
    }
    if (PlayTrace::Events()) {
        TraceNoQuantity(index);
    }
    // The area is measured once and used for the whole routine; a collider that moves while the
    // routine waits does not move the area.
    const SpawnArea area = TakeSpawnArea();
    int failed = 0;
    // Each success raises the record's quantity in SpawnAt, which is what brings the loop to its
    // end. Failed tries change no quantity and are repeated without a limit.
    while (spawned[index]->CanSpawn(quantity[index])) {
        if (!TrySpawnTraced(index, area)) {
            // The count is not reset by a success, so a frame passes at the 11th, 22nd, 33rd
            // failure and so on. Without the wait, an area with no ground would hold up the game
            // in this loop.
            if (++failed % kSpawnerTriesPerFrame == 0) {
                co_await NextFrame();
            }
        }
    }
}

Routine CombatantSpawner::SpawnEveryEntry() {
    const SpawnArea area = TakeSpawnArea();
    // Shared by the entries, so failures of one entry bring the next frame wait of a later one
    // closer.
    int failed = 0;
    for (int index = 0; index < combatant.Count(); ++index) {
        if (!EntryAvailable(index)) {
            continue;
        }
        if (PlayTrace::Events()) {
            TraceNoQuantity(index);
        }
        while (spawned[index]->CanSpawn(quantity[index])) {
            if (!TrySpawnTraced(index, area)) {
                if (++failed % kSpawnerTriesPerFrame == 0) {
                    co_await NextFrame();
                }
            }
        }
    }
}

Routine CombatantSpawner::SpawnSingle(int index) {
    if (!EntryAvailable(index)) {
        co_return;
    }
    const SpawnArea area = TakeSpawnArea();
    int failed = 0;
    // Brings back one group and does not ask CanSpawn: the timer that led here stands for exactly
    // one group. It tries until that group is there.
    while (!TrySpawnTraced(index, area)) {
        if (++failed % kSpawnerTriesPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

// One try

CombatantSpawner::SpawnArea CombatantSpawner::TakeSpawnArea() {
    SpawnArea area;
    Ref<ColliderBase> collider;
    // A disabled collider does not count as an area. The 3D collider goes before the 2D one, and
    // with neither enabled the spawn points are used.
    if (!spawnAtPosition && colliderComponent && colliderComponent->IsEnabled()) {
        collider = colliderComponent;
    } else if (!spawnAtPosition && collider2DComponent && collider2DComponent->IsEnabled()) {
        collider = collider2DComponent;
    }
    if (collider) {
        area.bounds = collider->WorldBounds();
        area.inArea = true;
        area.center = area.bounds.center;
        // The ray starts just below the top of the box. For a box centred at height 5 with a half
        // height of 3, that is 7.9; cast down over the full height of 6, it ends at 1.9, just
        // under the bottom at 2.
        area.center.y = area.bounds.center.y + area.bounds.extents.y - 0.1f;
    }
    return area;
}

CombatantSpawner::SpawnTry CombatantSpawner::TrySpawn(int index, const SpawnArea& area) {
    // Points are taken as they are: no ray looks for ground, and the zones that block spawning are
    // not asked.
    if (!area.inArea) {
        return SpawnAt(index, PointPosition()) ? SpawnTry::Spawned : SpawnTry::NoGroup;
    }
    // The draw covers the collider's bounding box, so for a round or turned collider the point can
    // lie outside its actual shape.
    const float x = EngineWrapper::Range(-area.bounds.extents.x, area.bounds.extents.x);
    const float z = EngineWrapper::Range(-area.bounds.extents.z, area.bounds.extents.z);
    Vector3 castPoint = area.center + Vector3(x, 0, z);
    // Rounds the world position, not the offset from the centre, so that points fall on the same
    // grid for all spawners. A point near the edge can be rounded out of the box.
    if (roundSpawnPosition != Rounding::None) {
        castPoint.x = ValueHelper::GetRounded(castPoint.x, roundSpawnPosition);
        castPoint.z = ValueHelper::GetRounded(castPoint.z, roundSpawnPosition);
    }
    RaycastOutput hit;
    if (!RaycastHelper::Raycast(castPoint, Vector3(0, -1, 0), hit, area.bounds.Size().y, layerMask)) {
        return SpawnTry::NoGround;
    }
    // The ground point is tested, not the point the ray started from, since the former is where
    // the group would stand.
    if (Qarn::Game()->Scene()->WithinNoSpawn(hit.point)) {
        return SpawnTry::NoSpawnZone;
    }
    return SpawnAt(index, hit.point) ? SpawnTry::Spawned : SpawnTry::NoGroup;
}

bool CombatantSpawner::TrySpawnTraced(int index, const SpawnArea& area) {
    const SpawnTry result = TrySpawn(index, area);
    auto& missed = misses[index];
    if (result == SpawnTry::Spawned) {
        // Starting over after a success lets a later run of failures, such as during a respawn, be
        // reported again.
        missed = {};
        return true;
    }
    // Misses are counted only while tracing is on; the result for the caller is the same either
    // way.
    if (!PlayTrace::Events()) {
        return false;
    }
    (result == SpawnTry::NoGround      ? missed.noGround
     : result == SpawnTry::NoSpawnZone ? missed.noSpawnZone
                                       : missed.noGroup)++;
    // Told once, as the routine first lets a frame pass, until the entry spawns.
    if (missed.noGround + missed.noSpawnZone + missed.noGroup != kSpawnerTriesPerFrame) {
        return false;
    }
    std::string why;
    const auto add = [&why](int times, const std::string& what) {
        if (times > 0) {
            why += (why.empty() ? "" : ", ") + what + " " + ToString(times) + (times == 1 ? " time" : " times");
        }
    };
    add(missed.noGround, "a ray down from the top of its collider found no ground of its layerMask");
    add(missed.noSpawnZone, "the ground found lay in a zone that blocks spawning");
    add(missed.noGroup, "no group was made (the entry's requirement fails, or it names no combatant)");
    PlayTrace::Write("interaction " + TraceName() + ": entry " + TraceEntryName(index) + " has spawned nothing in " +
                     ToString(kSpawnerTriesPerFrame) + " tries and keeps trying, since " + why);
    return false;
}

Vector3 CombatantSpawner::PointPosition() {
    List<Ref<WorldObject>> points;
    // Empty slots are dropped before the draw, so they neither get chosen nor make the fallback to
    // the spawner's own object less likely to be needed.
    for (auto point : spawnPoint) {
        if (point) {
            points.Add(point);
        }
    }
    const auto chosen = points.IsEmpty() ? Object() : points[EngineWrapper::Range(0, points.Count())];
    return chosen->GetTransform()->Position();
}

bool CombatantSpawner::SpawnAt(int index, const Vector3& position) {
    // The group is given its spawner and entry index, the same index that CheckRespawn and Despawn
    // take to find the record.
    const auto group = combatant[index]->GetGroup(this, index, respawn[index], EntryDespawnTime(index), position);
    if (!group) {
        return false;
    }
    // Quantity and group list are changed together, here as in CheckRespawn and Despawn. If they
    // drifted apart, CanSpawn would judge by a wrong number.
    spawned[index]->SetQuantity(spawned[index]->Quantity() + 1);
    spawned[index]->Groups().Add(group);
    group->SetBattleType(battleType);
    const float yRotation =
        randomRotation[index] ? EngineWrapper::Range(0.0f, 360.0f) : Object()->GetTransform()->EulerAngles().y;
    // Only the leader gets the entry's position, rotation and scale. A group without a leader has
    // still been counted above and passes as spawned.
    if (const auto leader = group->Leader()) {
        leader->Object()->SpawnAccess(position, /*setRotation=*/true, yRotation, setScale[index], scale[index]);
    }
    // Comes after the leader has been placed, and skips members that already have a model, so the
    // leader is not spawned a second time.
    if (spawnAll[index]) {
        Qarn::Access()->Group()->SpawnGroup(group, /*onlyBattle=*/true, /*onlyNonCreated=*/true);
    }
    if (rememberCombatants) {
        for (auto member : group->GetBattle()) {
            member->Object()->SetRememberPosition(true);
        }
    }
    // Has to come after the spawning, since the move AI it looks for sits on a combatant's model.
    SetWaypoints(group);
    return true;
}

// What the play trace tells

void CombatantSpawner::TraceEntryRefused(int index) {
    if (index >= 0 && index < combatant.Count()) {
        PlayTrace::Write("interaction " + TraceName() + ": entry " + TraceEntryName(index) +
                         " spawns nothing, since its requirement fails: " + combatant[index]->requirement->Failure());
        return;
    }
    // Reached with the -1 of a weighted draw. Weights 20 and 30 are reported as coming to 50, next
    // to the range of the draw, which shows how the draw could miss them.
    float sum = 0;
    for (float weight : combatantChance) {
        sum += weight;
    }
    const auto settings = Qarn::GameSettings();
    PlayTrace::Write("interaction " + TraceName() +
                     ": spawns nothing, since the draw fell past its combatantChance weights, which come to " +
                     ToString(sum) + ", where the draw runs from " + ToString(settings->minRandomRange) + " to " +
                     ToString(settings->maxRandomRange));
}

void CombatantSpawner::TraceNoQuantity(int index) {
    // The callers do not ask about the quantity before calling, so a positive one simply leaves
    // nothing to tell.
    if (quantity[index] > 0) {
        return;
    }
    // With two entries and a quantity list of {3}, entry 1 is reported as having a list of 1
    // value, while a 0 that was entered is named as its quantity.
    const std::string why = index < quantitiesGiven
                                ? "its quantity is " + ToString(quantity[index])
                                : "its quantity list has " + ToString(quantitiesGiven) +
                                      (quantitiesGiven == 1 ? " value" : " values") + ", so it gets a quantity of 0";
    PlayTrace::Write("interaction " + TraceName() + ": entry " + TraceEntryName(index) + " spawns nothing, since " +
                     why);
}

void CombatantSpawner::TraceRemoved(const std::string& why) {
    PlayTrace::Write("interaction " + TraceName() + ": removes its object, since " + why);
}

std::string CombatantSpawner::TraceEntryName(int index) {
    // Gives the index and the entry's text, as in 0 ("Wolf"). The index must be that of an
    // existing entry, which the callers have checked.
    return ToString(index) + " (\"" + combatant[index]->GetInfoText() + "\")";
}

// Death, respawn and despawn

void CombatantSpawner::CheckRespawn(int index, Ref<Group> group) {
    if (IsSceneIDSet() || !CheckConditions() || !spawned.HasIndex(index)) {
        return;
    }
    const auto record = spawned[index];
    record->SetQuantity(record->Quantity() - 1);
    record->Groups().Remove(group);
    if (respawn[index]) {
        // Each dead group gets its own timer, so two groups that die at different times also come
        // back at different times.
        record->Respawn().Add(respawnTime[index]);
    }
}

// Does the same bookkeeping as a death but adds no timer, so a group that despawns does not come
// back by itself.
void CombatantSpawner::Despawn(int index, Ref<Group> group) {
    if (!isSpawned || !spawned.HasIndex(index)) {
        return;
    }
    const auto record = spawned[index];
    record->SetQuantity(record->Quantity() - 1);
    record->Groups().Remove(group);
}

void CombatantSpawner::Despawn() {
    if (!isSpawned) {
        return;
    }
    // Cleared before the loop, so that a call of the indexed Despawn arriving while the records
    // are being emptied returns at once and changes no list under them. It also lets
    // StartFromEvent start the spawner again.
    isSpawned = false;
    for (auto record : spawned) {
        record->Despawn();
    }
}

void CombatantSpawner::OnFrame() {
    BaseBattleComponent::OnFrame();
    // The timers run on battle time, so they advance only as far as that does.
    const float delta = Qarn::Game()->DeltaBattleTime();
    for (int index = 0; index < spawned.Count(); ++index) {
        auto& pending = spawned[index]->Respawn();
        // The index moves on only past timers still running, as a removal shifts the next one into
        // place. With timers {0.02, 3} and a step of 0.05, the first runs out and is removed, and
        // the second, now at index 0, drops to 2.95 in the same frame.
        for (int i = 0; i < pending.Count();) {
            pending[i] -= delta;
            if (pending[i] > 0) {
                ++i;
                continue;
            }
            // Taken out before the routine starts, so that one timer brings back one group only.
            pending.RemoveAt(i);
            StartRoutine(SpawnSingle(spawnRandom && respawnRandom ? GetRandomSpawnIndex() : index));
        }
    }
}

// What spawned combatants ask

Ref<BattleComponent> CombatantSpawner::GetBattleComponent(const Vector3& position, const Vector3& rotation,
                                                          Ref<AutoStartBattleSettings> autoStart) {
    Ref<BattleComponent> arena = FindBattleComponent(battleComponentObject, setBCPos, setBCRot, useNearestArena,
                                                     arenaRange, position, rotation, autoStart);
    // Written to an arena that was already in the scene as well as to a new one; an arena shared
    // by several spawners holds the values of the last one that asked.
    arena->battleType = battleType;
    arena->useSceneID = useSceneID;
    arena->sceneID = sceneID;
    return arena;
}

// Position and rotation are set only on the arena of the given object. One found by nearness stays
// where it is.
Ref<BattleComponent> CombatantSpawner::FindBattleComponent(Ref<WorldObject> arenaObject, bool setPosition,
                                                           bool setRotation, bool useNearest, float range,
                                                           const Vector3& position, const Vector3& rotation,
                                                           Ref<AutoStartBattleSettings> autoStart) {
    Ref<BattleComponent> arena = arenaObject ? arenaObject->GetComponent<BattleComponent>() : Ref<BattleComponent>();
    if (arena) {
        if (setPosition) {
            arena->Object()->GetTransform()->SetPosition(position);
        }
        if (setRotation) {
            arena->Object()->GetTransform()->SetEulerAngles(rotation);
        }
    }
    if (!arena && useNearest) {
        arena = ComponentHelper::GetNearest<BattleComponent>(position, range);
    }
    if (autoStart && autoStart->useNearestArena) {
        arena = ComponentHelper::GetNearest<BattleComponent>(position, autoStart->arenaRange);
    }
    // GetBattleComponent uses the result without a null check, so a search that ends empty has to
    // be answered with a new arena, placed where the battle starts.
    if (!arena) {
        const auto object = Make<WorldObject>("_Battle");
        object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(rotation));
        arena = object->AddComponent<BattleComponent>();
    }
    return arena;
}

bool CombatantSpawner::IsBlockMoveAI(int index) {
    return SpawnerEntryFlag(blockMoveAI, index);
}

bool CombatantSpawner::OwnMoveAI(int index) {
    return SpawnerEntryFlag(ownMoveAI, index);
}

// -1 means that there is no such entry or no value for it.
int CombatantSpawner::GetMoveAI(int index) {
    return index >= 0 && index < combatant.Count() && moveAIID.HasIndex(index) ? moveAIID[index] : -1;
}

bool CombatantSpawner::HasCollider() {
    // Looks the colliders up anew, because the stored ones are missing before SetUp and with
    // spawnAtPosition on.
    const auto collider = Object()->GetComponent<Collider>();
    const auto collider2D = Object()->GetComponent<Collider2D>();
    return (collider && collider->IsEnabled()) || (collider2D && collider2D->IsEnabled());
}

void CombatantSpawner::SetWaypoints(Ref<Group> group) {
    // Returning here leaves the move AIs with the waypoints they have, instead of handing them an
    // empty list.
    if (waypoints.IsEmpty()) {
        return;
    }
    for (auto member : group->GetBattle()) {
        // Members that have no move AI component, such as those not yet placed, are passed over.
        if (const auto mover = member->Object()->MoveAI()) {
            mover->SetWaypoints(waypoints, randomWaypointOrder);
        }
    }
}

}  // namespace QarnFramework
