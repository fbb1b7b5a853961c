/*
 * Holds the memory of the world by key: scene records by scene name, item boxes, shops, object
 * variables and selected data by ID, and markers by name or quest. Calls that write usually make a
 * missing record, while calls that read leave the maps as they are, except for the object
 * handlers, which are made on request. For most parts a save option of None turns the memory off,
 * so that writes are ignored and reads find nothing. Marker paths are worked out late: changes
 * raise a shared flag, and the next query for markers uses it and lowers it.
 */
#include "framework/game/scenes/scene_handler.h"

#include "engine/scene/scenes.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_data.h"
#include "framework/items/definitions/drop_info.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(SceneHandler, Managed) {
    QARN_HOLDS(scenes, itemBoxes, shops, objectVariables, objectSelectedData, markers, questMarkers, levelZones,
               noSpawns, noClickMove, noRandomPatrol, moveAIArea, pointOfInterest);
}

namespace {

Ref<SaveGameMenuSettings> Options() {
    return Qarn::SaveGameMenu();
}

// Asks whether a part is remembered during play at all. Whether it also goes into a save file is a
// narrower question, answered when saving.
bool Kept(SaveOption option) {
    return option != SaveOption::None;
}

std::string ActiveSceneName() {
    return Scenes::Active().name;
}

}  // namespace

// Whole handler

void SceneHandler::Clear() {
    scenes.Clear();
    itemBoxes.Clear();
    shops.Clear();
    objectVariables.Clear();
    objectSelectedData.Clear();
    markers.Clear();
    questMarkers.Clear();
    // Raised even though the maps are now empty, because loading a save fills the markers directly
    // after this call and relies on the flag to have their paths worked out. The zones and
    // blockSceneAutoRemove are not touched.
    recalculateMarkerPaths = true;
}

void SceneHandler::SceneLoaded(const std::string& sceneName) {
    ClearZones();
    auto settings = Options();
    for (auto [name, scene] : scenes) {
        // The countdown is held back either for all scenes by the handler's switch or for single
        // scenes by the settings. It matters only for scenes other than the loaded one, whose
        // record restarts its counters regardless.
        const bool blockAutoRemove = blockSceneAutoRemove || settings->BlockAutoRemoveSceneData(name);
        scene->SceneLoaded(name == sceneName, blockAutoRemove);
    }
}

void SceneHandler::ClearScene(const std::string& name, bool drops, bool collects, bool battles, bool position,
                              bool spawner) {
    if (name.empty()) {
        if (drops && collects && battles && position) {
            scenes.Clear();
            return;
        }
        for (auto scene : scenes.Values()) {
            scene->Clear(drops, collects, battles, position, spawner);
        }
    } else if (auto scene = scenes.GetOr(name)) {
        if (drops && collects && battles) {
            scenes.Remove(name);
        } else {
            scene->Clear(drops, collects, battles, position, spawner);
        }
    }
}

// For each scene

Ref<SceneData> SceneHandler::SceneRecord(const std::string& sceneName) {
    // For writers only. Readers look into the map themselves, so that asking about an unknown
    // scene does not leave an empty record behind. A new record starts its countdown from the
    // settings at this moment.
    auto scene = scenes.GetOr(sceneName);
    if (!scene) {
        scene = Make<SceneData>();
        scenes.Set(sceneName, scene);
    }
    return scene;
}

Ref<WorldObject> SceneHandler::Drop(Ref<IShortcut> shortcut, Vector3 position, Vector3 rotation, float despawnTime) {
    auto info = Make<DropInfo>(shortcut, position, rotation, despawnTime);
    // The object appears in the world whatever the settings say; the option only decides whether
    // the drop is remembered and can be put back when the scene is loaded again.
    auto dropped = info->Drop();
    if (Kept(Options()->dropSaveOption)) {
        // Recorded under the scene that is active at the time of the drop. Collected looks in the
        // active scene too, so a drop has to be collected while its own scene is active to be
        // forgotten.
        SceneRecord(ActiveSceneName())->AddDrop(info);
    }
    return dropped;
}

void SceneHandler::Collected(Ref<DropInfo> info) {
    if (!Kept(Options()->dropSaveOption)) {
        return;
    }
    if (auto scene = scenes.GetOr(ActiveSceneName())) {
        scene->RemoveDrop(info);
    }
}

void SceneHandler::ItemCollected(const std::string& sceneName, int sceneID, bool collected) {
    if (Kept(Options()->itemSaveOption)) {
        SceneRecord(sceneName)->ItemCollected(sceneID, collected);
    }
}

bool SceneHandler::IsItemCollected(const std::string& sceneName, int sceneID) {
    auto scene = scenes.GetOr(sceneName);
    // With the option at None the answer is false even if a record still lists the ID.
    return Kept(Options()->itemSaveOption) && scene && scene->IsItemCollected(sceneID);
}

void SceneHandler::BattleFinished(const std::string& sceneName, int sceneID, bool finished) {
    if (Kept(Options()->battlesSaveOption) && !sceneName.empty()) {
        SceneRecord(sceneName)->BattleFinished(sceneID, finished);
    }
}

bool SceneHandler::IsBattleFinished(const std::string& sceneName, int sceneID) {
    auto scene = scenes.GetOr(sceneName);
    return Kept(Options()->battlesSaveOption) && !sceneName.empty() && scene && scene->IsBattleFinished(sceneID);
}

void SceneHandler::SetScenePosition(const std::string& sceneName, Ref<SceneTarget> position) {
    if (!sceneName.empty()) {
        // No save option is asked here: positions are remembered during play in any case, and
        // saveScenePosition only decides whether they reach the save.
        SceneRecord(sceneName)->SetPosition(position);
    }
}

Ref<SceneTarget> SceneHandler::GetScenePosition(const std::string& sceneName) {
    // Null when the name is empty, the scene has no record or its record has no position, so
    // callers need only one check.
    auto scene = sceneName.empty() ? Ref<SceneData>() : scenes.GetOr(sceneName);
    return scene ? scene->Position() : Ref<SceneTarget>();
}

void SceneHandler::SetSpawnerData(const std::string& sceneName, const std::string& spawnerID, Ref<DataObject> data) {
    if (!sceneName.empty()) {
        SceneRecord(sceneName)->SetSpawnerData(spawnerID, data);
    }
}

Ref<DataObject> SceneHandler::GetSpawnerData(const std::string& sceneName, const std::string& spawnerID) {
    auto scene = sceneName.empty() ? Ref<SceneData>() : scenes.GetOr(sceneName);
    return scene ? scene->GetSpawnerData(spawnerID) : Ref<DataObject>();
}

// Item boxes and shops

Ref<ItemBoxData> SceneHandler::GetItemBox(const std::string& id) {
    // Null both when boxes are not kept and when this one has not been made yet. A box that exists
    // but is empty is returned, which lets a caller tell an emptied box from an unknown one.
    return Kept(Options()->boxSaveOption) ? itemBoxes.GetOr(id) : Ref<ItemBoxData>();
}

Ref<ItemBoxData> SceneHandler::SetItemBox(const std::string& id) {
    if (!Kept(Options()->boxSaveOption)) {
        // The one case in which no box comes back, so callers must be ready for null. AddToItemBox
        // checks the same option first and can use the result directly.
        return nullptr;
    }
    auto box = itemBoxes.GetOr(id);
    if (!box) {
        box = Make<ItemBoxData>();
        itemBoxes.Set(id, box);
    }
    return box;
}

void SceneHandler::AddToItemBox(const std::string& id, const List<Ref<IShortcut>>& items, bool useAddType) {
    if (!Kept(Options()->boxSaveOption)) {
        return;
    }
    if (!id.empty()) {
        auto box = SetItemBox(id);
        for (auto item : items) {
            // A named box is made if needed and is given the caller's own shortcut, not a copy.
            ShortcutHelper::Add(box->Items()->Items(), item, useAddType);
        }
        return;
    }
    for (const auto& boxID : itemBoxes.Keys()) {
        auto box = itemBoxes.GetOr(boxID);
        for (auto item : items) {
            // Each box gets its own copy; otherwise the boxes would share one shortcut, and a
            // change of quantity in one would show in the others. Only boxes that already exist
            // are reached.
            ShortcutHelper::Add(box->Items()->Items(), item->GetCopy(item->Quantity()), useAddType);
        }
    }
}

void SceneHandler::RemoveFromItemBox(const std::string& id, const List<Ref<IShortcut>>& items) {
    if (!Kept(Options()->boxSaveOption)) {
        return;
    }
    if (!id.empty()) {
        if (auto box = itemBoxes.GetOr(id)) {
            for (auto item : items) {
                ShortcutHelper::RemoveInventory(box->Items()->Items(), item);
            }
        }
        return;
    }
    // Taking from a list shrinks the quantity asked for by what was found, so each box is asked with a copy.
    for (auto box : itemBoxes.Values()) {
        for (auto item : items) {
            if (item) {
                // With 5 asked for and 3 in the first box, a shared request would reach the second
                // box asking for only 2. The copy asks each box for the full 5.
                ShortcutHelper::RemoveInventory(box->Items()->Items(), item->GetCopy(item->Quantity()));
            }
        }
    }
}

namespace {

// The list is emptied where it stands: a collector that stands for the box works on the same list, and would
// otherwise go on with the old stock and write it back.
void EmptyBox(Ref<ItemBoxData> box) {
    if (auto items = box->Items()) {
        items->Clear();
    } else {
        // A box without a list gets an empty one, so that later calls can work on Items()
        // directly.
        box->SetItems(Make<SharedList<Ref<IShortcut>>>());
    }
}

}  // namespace

// An emptied box stays known, so GetItemBox still returns it with nothing inside. A forgotten box
// is unknown again, as if it had never been opened. The save option is not asked.
void SceneHandler::ClearBox(const std::string& id, bool empty) {
    if (id.empty()) {
        if (empty) {
            for (auto box : itemBoxes.Values()) {
                EmptyBox(box);
            }
        } else {
            itemBoxes.Clear();
        }
    } else if (auto box = itemBoxes.GetOr(id)) {
        if (empty) {
            EmptyBox(box);
        } else {
            itemBoxes.Remove(id);
        }
    }
}

int SceneHandler::GetItemBoxQuantity(const std::string& id) {
    auto box = GetItemBox(id);
    // Counts entries, not pieces: a single entry with a quantity of 10 gives 1. An unknown box
    // gives 0.
    return box ? box->Items()->Count() : 0;
}

Ref<ShopData> SceneHandler::GetShop(const std::string& shopID) {
    return Kept(Options()->shopsSaveOption) ? shops.GetOr(shopID) : Ref<ShopData>();
}

void SceneHandler::SetShop(const std::string& shopID, Ref<ShopData> shop) {
    if (Kept(Options()->shopsSaveOption)) {
        // Replaces whatever was stored for the shop; with the option at None the stock is not
        // remembered and GetShop goes on returning null.
        shops.Set(shopID, shop);
    }
}

void SceneHandler::ClearShop(const std::string& shopID, bool empty) {
    if (shopID.empty()) {
        if (empty) {
            for (auto shop : shops.Values()) {
                shop->Items().Clear();
            }
        } else {
            shops.Clear();
        }
    } else if (auto shop = shops.GetOr(shopID)) {
        if (empty) {
            shop->Items().Clear();
        } else {
            shops.Remove(shopID);
        }
    }
}

// Object variables and selected data

bool SceneHandler::ObjectVariablesExist(const std::string& id) {
    // A look without side effects. GetObjectVariables would make the handler that is being asked
    // about.
    return objectVariables.Contains(id);
}

Ref<VariableHandler> SceneHandler::GetObjectVariables(const std::string& id) {
    if (!Kept(Options()->objectVariableOption)) {
        // The caller gets a working handler, but it is not stored: values set on it are gone once
        // it is let go, and two calls with the same ID do not share them.
        return Make<VariableHandler>();
    }
    auto handler = objectVariables.GetOr(id);
    if (!handler) {
        handler = Make<VariableHandler>();
        objectVariables.Set(id, handler);
    }
    return handler;
}

List<Ref<VariableHandler>> SceneHandler::GetAllObjectVariables() {
    return objectVariables.Values();
}

bool SceneHandler::ObjectSelectedDataExist(const std::string& id) {
    return objectSelectedData.Contains(id);
}

Ref<SelectedDataHandler> SceneHandler::GetObjectSelectedData(const std::string& id) {
    // No save option applies here. The data lasts during play until Clear, and SaveGame does not
    // write it.
    auto handler = objectSelectedData.GetOr(id);
    if (!handler) {
        handler = Make<SelectedDataHandler>();
        objectSelectedData.Set(id, handler);
    }
    return handler;
}

// Navigation markers

void SceneHandler::ClearNavigationMarkers() {
    markers.Clear();
}

void SceneHandler::SetNavigationMarker(const std::string& name, Ref<NavigationMarker> marker) {
    // The copy is made by way of the save data, so it carries only what a marker saves, and later
    // changes to the caller's marker do not reach it.
    markers.Set(name, Make<NavigationMarker>(marker->SaveGame()));
    recalculateMarkerPaths = true;
}

void SceneHandler::RemoveNavigationMarker(const std::string& name) {
    markers.Remove(name);
    recalculateMarkerPaths = true;
}

void SceneHandler::ClearQuestMarkers() {
    questMarkers.Clear();
}

void SceneHandler::SetQuestMarkers(int questID, Ref<SharedList<Ref<NavigationMarker>>> list) {
    questMarkers.Set(questID, list);
    // Covers the list as it is now. Later changes to the shared list do not pass through here;
    // MarkNavigationMarkerRecalculation raises the flag for them.
    recalculateMarkerPaths = true;
}

void SceneHandler::RemoveQuestMarkers(int questID) {
    questMarkers.Remove(questID);
    recalculateMarkerPaths = true;
}

List<Ref<NavigationMarker>> SceneHandler::GetNavigationMarkers(const std::string& markerType) {
    const auto sceneName = ActiveSceneName();
    List<Ref<NavigationMarker>> found;
    const auto collect = [&](Ref<NavigationMarker> marker) {
        // Checked before the type is compared, because the flag is lowered for all markers at the
        // end. If other types were skipped here, they would miss the recalculation and keep old
        // paths.
        marker->Check(sceneName, recalculateMarkerPaths);
        if (marker->markerType == markerType && marker->Found()) {
            found.Add(marker);
        }
    };
    for (auto marker : markers.Values()) {
        collect(marker);
    }
    for (auto list : questMarkers.Values()) {
        for (auto marker : *list) {
            collect(marker);
        }
    }
    // Lowered only after both groups have been checked with the same value.
    recalculateMarkerPaths = false;
    return found;
}

}  // namespace QarnFramework
