#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// The groups that one entry of a spawner has in play, and the respawns it is waiting for.
class SpawnerData : public Managed, public virtual ISaveData {
    QARN_DECLARE(SpawnerData);

public:
    int Quantity() const { return quantity; }
    void SetQuantity(int value) { quantity = value; }
    List<Ref<Group>>& Groups() { return groups; }
    /// The seconds left of each.
    List<float>& Respawn() { return respawn; }

    bool CanSpawn(int max) const { return quantity + respawn.Count() < max; }
    void Destroy();
    void Despawn();

    /// Says what restored groups get as their origin.
    void UpdateSpawner(Ref<CombatantSpawner> owner, int index, bool respawns, float despawnAfter);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Group> LoadGroup(Ref<DataObject> data);

    Ref<CombatantSpawner> spawner;
    int spawnerIndex = 0;
    bool doRespawn = false;
    float despawnTime = -1.0f;

    int quantity = 0;
    List<Ref<Group>> groups;
    List<float> respawn;
};

/// Links a spawned group back to where it came from, and counts down to its despawning.
class SpawnOrigin : public Managed {
    QARN_DECLARE(SpawnOrigin);

public:
    SpawnOrigin(Ref<Group> group, float despawnTime) : group(group), despawnTime(despawnTime) {}
    SpawnOrigin(Ref<Group> group, Ref<CombatantSpawner> spawner, int spawnerIndex, bool spawnerRespawn,
                float despawnTime)
        : group(group),
          spawner(spawner),
          spawnerIndex(spawnerIndex),
          spawnerRespawn(spawnerRespawn),
          despawnTime(despawnTime) {}

    /// Nothing for a group that an event spawned.
    virtual Ref<CombatantSpawner> Spawner() { return spawner; }
    virtual bool Respawn() { return spawnerRespawn; }
    virtual void CheckRespawn(bool force);
    virtual void DespawnTick(float delta);
    virtual void CheckDespawn(bool force);
    virtual void Despawn();
    virtual bool OwnMoveAI();
    virtual int GetMoveAI();
    virtual bool IsBlockMoveAI();

private:
    Ref<Group> group;
    Ref<CombatantSpawner> spawner;
    int spawnerIndex = -1;
    bool spawnerRespawn = false;
    float despawnTime = -1.0f;
};

}  // namespace QarnFramework
