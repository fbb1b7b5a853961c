/*
 * Keeps the groups a spawner entry has spawned, and gives each group a way back to that spawner.
 * SpawnerData destroys, saves and reloads the groups of one entry; SpawnOrigin belongs to a single
 * group and reports its death or despawning under the entry's index. UpdateSpawner must come
 * before LoadGame, because loaded groups get their battle type, origin and waypoints from the
 * spawner set there.
 */
#include "framework/combatants/scene/spawn_origin.h"

#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(SpawnerData, Managed) {
    QARN_HOLDS(spawner, groups);
}

QARN_CLASS(SpawnOrigin, Managed) {
    QARN_HOLDS(group, spawner);
}

// One entry's groups

void SpawnerData::Destroy() {
    for (auto group : groups) {
        Qarn::Access()->Group()->DestroyInstances(group, /*includeLeader=*/true);
    }
}

void SpawnerData::Despawn() {
    // The instances go first, as Destroy walks the very list that is cleared next.
    Destroy();
    groups.Clear();
    respawn.Clear();
    quantity = 0;
}

void SpawnerData::UpdateSpawner(Ref<CombatantSpawner> owner, int index, bool respawns, float despawnAfter) {
    spawner = owner;
    spawnerIndex = index;
    doRespawn = respawns;
    despawnTime = despawnAfter;
}

Ref<DataObject> SpawnerData::SaveGame() {
    const auto data = Make<DataObject>();
    data->Set("quantity", quantity);
    data->Set("respawn", respawn);
    List<Ref<DataObject>> saved;
    for (auto group : groups) {
        saved.Add(group->SaveGame());
    }
    data->Set("groups", saved);
    return data;
}

void SpawnerData::LoadGame(Ref<DataObject> data) {
    // Both lists are emptied before the data is checked, so loading does not add to what was
    // there, and missing data leaves no groups. Instances of the earlier groups are not destroyed
    // here; that is Destroy's work.
    groups.Clear();
    respawn.Clear();
    if (!data) {
        return;
    }
    data->Get("quantity", quantity);
    List<Ref<DataObject>> saved;
    data->Get("groups", saved);
    for (auto groupData : saved) {
        groups.Add(LoadGroup(groupData));
    }
    List<float> pending;
    data->Get("respawn", pending);
    respawn.AddRange(pending);
}

Ref<Group> SpawnerData::LoadGroup(Ref<DataObject> data) {
    const auto group = Make<Group>(data);
    // A group without a spawner is still loaded, but has no origin to report back to. Where there
    // is one, battle type and origin are set before the members load, so they are in place while
    // that happens.
    if (spawner) {
        group->SetBattleType(spawner->battleType);
        group->SetSpawnOrigin(Make<SpawnOrigin>(group, spawner, spawnerIndex, doRespawn, despawnTime));
    }
    group->LoadMembers(data, /*loadPositions=*/true);
    for (auto member : group->GetBattle()) {
        member->Object()->SetRememberPosition(true);
    }
    // Waypoints come last, when the group has its members and their positions.
    if (spawner) {
        spawner->SetWaypoints(group);
    }
    return group;
}

// A spawned group's way back to its spawner

void SpawnOrigin::CheckRespawn(bool force) {
    // Without a spawner, or for a group that is not to respawn, nothing is reported, and `force`
    // does not change that.
    if (!spawner || !spawnerRespawn) {
        return;
    }
    if (!force) {
        for (auto member : group->GetBattle()) {
            // One member in any state other than Dead holds the respawn back: of three members,
            // two dead and one still dying, the group waits. A group with no battle members
            // passes, as there is none left to wait for.
            if (member->Status()->DeathState() != CombatantDeathState::Dead) {
                return;
            }
        }
    }
    spawner->CheckRespawn(spawnerIndex, group);
}

void SpawnOrigin::DespawnTick(float delta) {
    // A time of zero or less at the start means that the group has no countdown.
    if (despawnTime <= 0) {
        return;
    }
    despawnTime -= delta;
    // The tick that uses up the time triggers the check: from 1 second with steps of 0.4, the
    // third tick reaches -0.2 and calls it.
    if (despawnTime <= 0) {
        CheckDespawn(/*force=*/false);
    }
}

void SpawnOrigin::CheckDespawn(bool /*force*/) {
    for (auto member : group->GetBattle()) {
        // A single member in battle keeps the whole group, so a fight does not lose part of its
        // combatants.
        if (member->Battle()->InBattle()) {
            return;
        }
    }
    Despawn();
}

void SpawnOrigin::Despawn() {
    Qarn::Access()->Group()->DestroyInstances(group, /*includeLeader=*/true);
    // The spawner hears of it after the instances are destroyed; a group without one is destroyed
    // all the same.
    if (spawner) {
        spawner->Despawn(spawnerIndex, group);
    }
}

bool SpawnOrigin::OwnMoveAI() {
    return spawner && spawner->OwnMoveAI(spawnerIndex);
}

int SpawnOrigin::GetMoveAI() {
    // Without a spawner the answer is -1, which differs from 0, the default ID in the movement
    // settings.
    return spawner ? spawner->GetMoveAI(spawnerIndex) : -1;
}

bool SpawnOrigin::IsBlockMoveAI() {
    return spawner && spawner->IsBlockMoveAI(spawnerIndex);
}

}  // namespace QarnFramework
