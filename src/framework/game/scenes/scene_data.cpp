/*
 * Keeps what one scene must remember while other scenes are loaded: drops, collected items,
 * finished battles, a position and the data of its spawners. On a scene load the record of the
 * loaded scene puts its drops back and restarts its counters, while the other records count down
 * and forget a part when its counter reaches 0. The save settings decide which parts are written
 * and read. Spawner data is saved by a separate call, since the owner of the record chooses the
 * scenes for which it is wanted.
 */
#include "framework/game/scenes/scene_data.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/items/definitions/drop_info.h"

namespace QarnFramework {

QARN_CLASS(SceneData, Managed) {
    // The members that hold a Ref are named here; the counters and the lists of IDs hold none and
    // stay out.
    QARN_HOLDS(pendingLoad, position, drops, spawnerData);
}

namespace {

// Stricter than "not None": a part can be remembered during play under another option and still
// stay out of the save.
bool Saved(SaveOption option) {
    return option == SaveOption::Save;
}

// Counts a part of a scene's memory down by one visit elsewhere, and forgets it when the count runs out.
template <class Part>
void CountDown(int& counter, Part& part) {
    // A counter of 0 or less is idle, so a part without auto-remove (-1) is kept, and one that has
    // just run out is not cleared again on the next load.
    if (counter > 0) {
        --counter;
        if (counter == 0) {
            part.Clear();
        }
    }
}

template <class Part>
void ClearPart(int& counter, Part& part) {
    // Besides emptying the part this stops its countdown; the counter stays at -1 until
    // SetAutoRemove starts it again.
    part.Clear();
    counter = -1;
}

void SetMarked(List<int>& ids, int sceneID, bool marked) {
    if (marked) {
        // AddUnique keeps an ID in the list once however often it is marked, so the single Remove
        // below is enough to unmark it.
        ids.AddUnique(sceneID);
    } else {
        ids.Remove(sceneID);
    }
}

}  // namespace

SceneData::SceneData() {
    SetAutoRemove();
}

// Only keeps the data for OnConstructed. The counters are not started from the settings here, so
// that the values in the save can take their place.
SceneData::SceneData(Ref<DataObject> data) : pendingLoad(data) {}

void SceneData::OnConstructed() {
    if (pendingLoad) {
        LoadGame(pendingLoad);
        // The save data is needed once; letting go of it keeps the record from holding on to it.
        pendingLoad = nullptr;
    }
}

void SceneData::Clear(bool clearDrops, bool clearCollects, bool clearBattles, bool clearPosition, bool clearSpawner) {
    if (clearDrops) {
        ClearPart(dropRemoveAfter, drops);
    }
    if (clearCollects) {
        ClearPart(itemRemoveAfter, collectedItems);
    }
    if (clearBattles) {
        ClearPart(battleRemoveAfter, battlesFinished);
    }
    if (clearPosition) {
        // The position has no counter: it is forgotten here or replaced, but does not expire.
        position = nullptr;
    }
    if (clearSpawner) {
        ClearPart(combatantRemoveAfter, spawnerData);
    }
}

void SceneData::SetAutoRemove() {
    auto settings = Qarn::SaveGameMenu();
    if (settings->dropAutoRemove) {
        // The extra 1 makes the setting the number of other scene loads that the part survives.
        // With a setting of 2 the counter starts at 3, goes to 2 and 1 on the next two loads
        // elsewhere, and the third brings it to 0 and clears the part. With 0 the first load
        // elsewhere clears it.
        dropRemoveAfter = settings->dropAutoRemoveAfter + 1;
    }
    if (settings->itemAutoRemove) {
        itemRemoveAfter = settings->itemAutoRemoveAfter + 1;
    }
    if (settings->battleAutoRemove) {
        battleRemoveAfter = settings->battleAutoRemoveAfter + 1;
    }
    if (settings->combatantAutoRemove) {
        combatantRemoveAfter = settings->combatantAutoRemoveAfter + 1;
    }
}

void SceneData::SceneLoaded(bool isScene, bool blockAutoRemove) {
    if (isScene) {
        if (Qarn::SaveGameMenu()->dropSaveOption != SaveOption::None) {
            DropAll();
        }
        // Being in the scene restarts the full count, so only loads in a row without a return to
        // this scene add up.
        SetAutoRemove();
    } else if (!blockAutoRemove) {
        CountDown(dropRemoveAfter, drops);
        CountDown(itemRemoveAfter, collectedItems);
        CountDown(battleRemoveAfter, battlesFinished);
        CountDown(combatantRemoveAfter, spawnerData);
    }
}

void SceneData::DropAll() {
    for (auto drop : drops) {
        drop->Drop();
    }
}

void SceneData::AddDrop(Ref<DropInfo> info) {
    drops.AddUnique(info);
}

void SceneData::RemoveDrop(Ref<DropInfo> info) {
    drops.Remove(info);
}

void SceneData::ItemCollected(int sceneID, bool collected) {
    SetMarked(collectedItems, sceneID, collected);
}

bool SceneData::IsItemCollected(int sceneID) {
    return collectedItems.Contains(sceneID);
}

void SceneData::BattleFinished(int sceneID, bool finished) {
    SetMarked(battlesFinished, sceneID, finished);
}

bool SceneData::IsBattleFinished(int sceneID) {
    return battlesFinished.Contains(sceneID);
}

void SceneData::SetSpawnerData(const std::string& spawnerID, Ref<DataObject> data) {
    spawnerData.Set(spawnerID, data);
}

Ref<DataObject> SceneData::GetSpawnerData(const std::string& spawnerID) {
    auto data = spawnerData.GetOr(spawnerID);
    // Taken out as it is handed over, so a second request for the same spawner finds nothing and
    // the same combatants are not restored twice.
    spawnerData.Remove(spawnerID);
    return data;
}

Ref<DataObject> SceneData::SaveGame() {
    auto settings = Qarn::SaveGameMenu();
    auto data = Make<DataObject>();
    if (Saved(settings->dropSaveOption)) {
        data->Set("drops", drops.Map([](Ref<DropInfo> drop) { return drop->SaveGame(); }));
        data->Set("dropRemoveAfter", dropRemoveAfter);
    }
    if (Saved(settings->itemSaveOption)) {
        data->Set("collectedItems", collectedItems);
        data->Set("itemRemoveAfter", itemRemoveAfter);
    }
    if (Saved(settings->battlesSaveOption)) {
        data->Set("battlesFinished", battlesFinished);
        data->Set("battleRemoveAfter", battleRemoveAfter);
    }
    if (settings->saveScenePosition && position) {
        data->Set("position", position->SaveGame());
    }
    return data;
}

void SceneData::SaveCombatants(Ref<DataObject> data) {
    // With no spawner data the counter is left out of the save as well, as it would have nothing
    // to count for.
    if (spawnerData.IsEmpty()) {
        return;
    }
    List<Ref<DataObject>> entries;
    for (auto [spawnerID, stored] : spawnerData) {
        auto entry = Make<DataObject>();
        entry->Set("spawnerID", spawnerID);
        entry->Set("spawnerData", stored);
        entries.Add(entry);
    }
    data->Set("spawnerData", entries);
    data->Set("combatantRemoveAfter", combatantRemoveAfter);
}

void SceneData::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    auto settings = Qarn::SaveGameMenu();
    if (Saved(settings->dropSaveOption)) {
        // Entries are added to what the record already holds, which is nothing when the load comes
        // from OnConstructed.
        for (auto entry : data->GetFileArray("drops")) {
            if (!entry) {
                continue;
            }
            auto drop = Make<DropInfo>(entry);
            // A drop that comes back without an item is left out of the record.
            if (drop->Item()) {
                drops.Add(drop);
            }
        }
        data->Get("dropRemoveAfter", dropRemoveAfter);
    }
    if (Saved(settings->itemSaveOption)) {
        collectedItems.AddRange(data->GetOr("collectedItems", List<int>()));
        data->Get("itemRemoveAfter", itemRemoveAfter);
    }
    if (Saved(settings->battlesSaveOption)) {
        battlesFinished.AddRange(data->GetOr("battlesFinished", List<int>()));
        data->Get("battleRemoveAfter", battleRemoveAfter);
    }
    if (settings->saveScenePosition) {
        if (auto stored = data->GetFile("position")) {
            position = Make<SceneTarget>();
            position->LoadGame(stored);
        }
    }
    if (settings->saveSpawnedCombatants != CombatantSaveOption::None) {
        LoadSpawnerData(data);
        data->Get("combatantRemoveAfter", combatantRemoveAfter);
    }
}

void SceneData::LoadSpawnerData(Ref<DataObject> data) {
    // Both layouts use the key "spawnerData", so the kind of the stored value, array or object,
    // tells them apart.
    if (data->Contains(DataKind::ObjectArray, "spawnerData")) {
        for (auto entry : data->GetFileArray("spawnerData")) {
            if (entry) {
                spawnerData.Set(entry->GetOr("spawnerID", ""), entry->GetFile("spawnerData"));
            }
        }
    } else if (auto older = data->GetFile("spawnerData")) {
        LoadOlderSpawnerData(older);
    }
}

// Older saves keep the spawners' data as sub objects named by spawner.
void SceneData::LoadOlderSpawnerData(Ref<DataObject> older) {
    for (const auto& spawnerID : older->Keys(DataKind::Object)) {
        spawnerData.Set(spawnerID, older->GetFile(spawnerID));
    }
}

}  // namespace QarnFramework
