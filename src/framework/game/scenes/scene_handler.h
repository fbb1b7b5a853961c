#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The world's memory between scene loads, the navigation markers, and the zones of the loaded scene.
/// The save settings decide which parts of the memory are kept at all.
class SceneHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(SceneHandler);

public:
    void Clear();
    void SceneLoaded(const std::string& sceneName);
    /// An empty name means every scene.
    void ClearScene(const std::string& name, bool drops, bool collects, bool battles, bool position, bool spawner);
    bool BlockSceneAutoRemove() const { return blockSceneAutoRemove; }
    void SetBlockSceneAutoRemove(bool value) { blockSceneAutoRemove = value; }

    // For each scene
    Ref<WorldObject> Drop(Ref<IShortcut> shortcut, Vector3 position, Vector3 rotation, float despawnTime);
    void Collected(Ref<DropInfo> info);
    void ItemCollected(const std::string& sceneName, int sceneID, bool collected);
    bool IsItemCollected(const std::string& sceneName, int sceneID);
    void BattleFinished(const std::string& sceneName, int sceneID, bool finished);
    bool IsBattleFinished(const std::string& sceneName, int sceneID);
    void SetScenePosition(const std::string& sceneName, Ref<SceneTarget> position);
    Ref<SceneTarget> GetScenePosition(const std::string& sceneName);
    void SetSpawnerData(const std::string& sceneName, const std::string& spawnerID, Ref<DataObject> data);
    /// Hands the data over once.
    Ref<DataObject> GetSpawnerData(const std::string& sceneName, const std::string& spawnerID);

    // Item boxes and shops. Adding, removing and clearing take an empty ID to mean all of them.
    Ref<ItemBoxData> GetItemBox(const std::string& id);
    /// The stored box, made if there is none.
    Ref<ItemBoxData> SetItemBox(const std::string& id);
    void AddToItemBox(const std::string& id, const List<Ref<IShortcut>>& items, bool useAddType);
    void RemoveFromItemBox(const std::string& id, const List<Ref<IShortcut>>& items);
    /// Empties it, or else forgets it.
    void ClearBox(const std::string& id, bool empty);
    /// The number of entries.
    int GetItemBoxQuantity(const std::string& id);
    Ref<ShopData> GetShop(const std::string& shopID);
    void SetShop(const std::string& shopID, Ref<ShopData> shop);
    void ClearShop(const std::string& shopID, bool empty);

    // Object variables and selected data
    bool ObjectVariablesExist(const std::string& id);
    Ref<VariableHandler> GetObjectVariables(const std::string& id);
    List<Ref<VariableHandler>> GetAllObjectVariables();
    bool ObjectSelectedDataExist(const std::string& id);
    Ref<SelectedDataHandler> GetObjectSelectedData(const std::string& id);

    // Navigation markers
    void ClearNavigationMarkers();
    /// Stores a copy.
    void SetNavigationMarker(const std::string& name, Ref<NavigationMarker> marker);
    void RemoveNavigationMarker(const std::string& name);
    void ClearQuestMarkers();
    /// Keeps the list itself: markers that its giver adds to it or removes from it later are the quest's markers here.
    void SetQuestMarkers(int questID, Ref<SharedList<Ref<NavigationMarker>>> list);
    void RemoveQuestMarkers(int questID);
    void MarkNavigationMarkerRecalculation() { recalculateMarkerPaths = true; }
    List<Ref<NavigationMarker>> GetNavigationMarkers(const std::string& markerType);

    // Zones
    void ClearZones();
    void AddLevelZone(Ref<LevelZone> zone) { levelZones.Add(zone); }
    void RemoveLevelZone(Ref<LevelZone> zone) { levelZones.Remove(zone); }
    void AddNoSpawn(Ref<BlockCombatantSpawn> zone) { noSpawns.Add(zone); }
    void RemoveNoSpawn(Ref<BlockCombatantSpawn> zone) { noSpawns.Remove(zone); }
    void AddNoClickMove(Ref<NoClickMove> zone) { noClickMove.Add(zone); }
    void RemoveNoClickMove(Ref<NoClickMove> zone) { noClickMove.Remove(zone); }
    void AddNoRandomPatrol(Ref<NoRandomPatrol> zone) { noRandomPatrol.Add(zone); }
    void RemoveNoRandomPatrol(Ref<NoRandomPatrol> zone) { noRandomPatrol.Remove(zone); }
    void AddMoveAIArea(Ref<MoveAIArea> area) { moveAIArea.Add(area); }
    void RemoveMoveAIArea(Ref<MoveAIArea> area) { moveAIArea.Remove(area); }
    void AddPointOfInterest(Ref<PointOfInterest> point) { pointOfInterest.Add(point); }
    void RemovePointOfInterest(Ref<PointOfInterest> point) { pointOfInterest.Remove(point); }
    Ref<LevelZone> GetLevelZone(Vector3 point);
    bool WithinNoSpawn(Vector3 point);
    bool WithinNoClickMove(Vector3 point);
    bool WithinNoRandomPatrol(Vector3 point);
    /// Moves a destination to where the user, who stands at `origin`, is allowed to go.
    void GetPointWithinMoveAIArea(Ref<Combatant> user, Vector3& point, Vector3 origin);
    void GetPointsOfInterest(Ref<Combatant> user, Ref<IRange> range, List<Ref<PointOfInterest>>& list);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    /// The scene's record, made if there is none.
    Ref<SceneData> SceneRecord(const std::string& sceneName);
    void StoreSpawnedCombatants();
    void SaveItemBoxes(Ref<DataObject> data);
    void SaveShops(Ref<DataObject> data);
    void SaveScenes(Ref<DataObject> data);
    void SaveObjectVariables(Ref<DataObject> data);
    void SaveMarkers(Ref<DataObject> data);
    void LoadItemBoxes(Ref<DataObject> data);
    void LoadShops(Ref<DataObject> data);
    void LoadScenes(Ref<DataObject> data);
    void LoadObjectVariables(Ref<DataObject> data);
    void LoadMarkers(Ref<DataObject> data);

    bool blockSceneAutoRemove = false;
    OrderedMap<std::string, Ref<SceneData>> scenes;
    OrderedMap<std::string, Ref<ItemBoxData>> itemBoxes;
    OrderedMap<std::string, Ref<ShopData>> shops;
    OrderedMap<std::string, Ref<VariableHandler>> objectVariables;
    OrderedMap<std::string, Ref<SelectedDataHandler>> objectSelectedData;

    OrderedMap<std::string, Ref<NavigationMarker>> markers;
    OrderedMap<int, Ref<SharedList<Ref<NavigationMarker>>>> questMarkers;
    bool recalculateMarkerPaths = true;

    List<Ref<LevelZone>> levelZones;
    List<Ref<BlockCombatantSpawn>> noSpawns;
    List<Ref<NoClickMove>> noClickMove;
    List<Ref<NoRandomPatrol>> noRandomPatrol;
    List<Ref<MoveAIArea>> moveAIArea;
    List<Ref<PointOfInterest>> pointOfInterest;
};

}  // namespace QarnFramework
