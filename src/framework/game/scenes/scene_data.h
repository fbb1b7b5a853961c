/*
 * Declares the record that SceneHandler keeps for a scene, with one counter beside each part that
 * can expire. A record made without data starts its counters from the settings, while one made
 * from a save is filled in OnConstructed.
 */
#pragma once

#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// What is remembered of one scene. Each part can be forgotten after a number of visits to other scenes.
class SceneData : public Managed, public virtual ISaveData {
    QARN_DECLARE(SceneData);

public:
    SceneData();
    explicit SceneData(Ref<DataObject> data);

    void Clear(bool clearDrops, bool clearCollects, bool clearBattles, bool clearPosition, bool clearSpawner);
    void SetAutoRemove();
    void SceneLoaded(bool isScene, bool blockAutoRemove);

    void DropAll();
    void AddDrop(Ref<DropInfo> info);
    void RemoveDrop(Ref<DropInfo> info);
    void ItemCollected(int sceneID, bool collected);
    bool IsItemCollected(int sceneID);
    void BattleFinished(int sceneID, bool finished);
    bool IsBattleFinished(int sceneID);
    Ref<SceneTarget> Position() const { return position; }
    void SetPosition(Ref<SceneTarget> value) { position = value; }
    void SetSpawnerData(const std::string& spawnerID, Ref<DataObject> data);
    /// Hands the data over once.
    Ref<DataObject> GetSpawnerData(const std::string& spawnerID);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    void OnConstructed() override;
    // Adds the spawner data to an entry that SaveGame has already made; SaveGame itself leaves it
    // out.
    void SaveCombatants(Ref<DataObject> data);

private:
    /// What the loading constructor leaves for `OnConstructed`.
    Ref<DataObject> pendingLoad;
    void LoadSpawnerData(Ref<DataObject> data);
    void LoadOlderSpawnerData(Ref<DataObject> older);

    Ref<SceneTarget> position;
    List<Ref<DropInfo>> drops;
    // Loads of other scenes left until the drops are forgotten; -1 means no countdown. The other
    // counters work alike.
    int dropRemoveAfter = -1;
    // Scene IDs marked as collected, each held once.
    List<int> collectedItems;
    int itemRemoveAfter = -1;
    List<int> battlesFinished;
    int battleRemoveAfter = -1;
    // Data by spawner ID, held until its spawner asks for it.
    OrderedMap<std::string, Ref<DataObject>> spawnerData;
    int combatantRemoveAfter = -1;
};

}  // namespace QarnFramework
