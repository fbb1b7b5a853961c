/*
 * Writes the handler's memory into a data object and reads it back. Saving turns each map into an
 * array of entries that carry their own key, and parts whose option is not Save are left out.
 * Loading clears the handler first, asks the same options again and accepts older layouts beside
 * the present one. It tells them apart by the kind of value under a key, so the key names used for
 * saving and loading have to stay in step.
 */
#include "engine/scene/scenes.h"
#include "framework/combatants/scene/add_combatant.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_data.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

namespace {

// Options that keep a part only during play give false here, so such a part is neither written nor
// read.
bool IsSaved(SaveOption option) {
    return option == SaveOption::Save;
}

/// Whether any part of the scenes' own memory goes into a save.
bool SavesScenes(Ref<SaveGameMenuSettings> settings) {
    // Used for saving and for loading. It opens the way if at least one part is wanted; each scene
    // record then checks the options for its single parts.
    return IsSaved(settings->itemSaveOption) || IsSaved(settings->dropSaveOption) ||
           IsSaved(settings->battlesSaveOption) || settings->saveScenePosition ||
           settings->saveSpawnedCombatants != CombatantSaveOption::None;
}

bool HasArray(Ref<DataObject> data, std::string_view key) {
    // The kind is part of the question because some keys, such as "scenes" and "markers", hold an
    // array in the present layout and an object in an older one.
    return data->Contains(DataKind::ObjectArray, key);
}

/// Sub objects of an older layout, keyed by their names.
template <class Visit>
void ForEachNamed(Ref<DataObject> older, Visit visit) {
    // Loaders pass on whatever GetFile gave them, so a save without the key ends here and leaves
    // the map empty.
    if (!older) {
        return;
    }
    for (const auto& name : older->Keys(DataKind::Object)) {
        visit(name, older->GetFile(name));
    }
}

/// Arrays of sub objects of an older layout, keyed by their names.
template <class Visit>
void ForEachNamedArray(Ref<DataObject> older, Visit visit) {
    if (!older) {
        return;
    }
    for (const auto& name : older->Keys(DataKind::ObjectArray)) {
        visit(name, older->GetFileArray(name));
    }
}

List<Ref<IShortcut>> LoadShortcuts(const List<Ref<DataObject>>& entries) {
    List<Ref<IShortcut>> shortcuts;
    for (auto entry : entries) {
        // Empty entries and shortcuts that cannot be loaded are left out, so the result can be
        // shorter than the list in the save.
        if (auto shortcut = entry ? ShortcutHelper::Load(entry) : Ref<IShortcut>()) {
            shortcuts.Add(shortcut);
        }
    }
    return shortcuts;
}

Ref<ItemBoxData> OlderBox(const List<Ref<DataObject>>& content) {
    return Make<ItemBoxData>(0.0f, Make<SharedList<Ref<IShortcut>>>(LoadShortcuts(content)));
}

// Shops of older saves held the goods themselves, which sell at their own price.
Ref<ShopData> OlderShop(const List<Ref<DataObject>>& content) {
    List<Ref<ShopWrapperShortcut>> items;
    for (auto shortcut : LoadShortcuts(content)) {
        auto wrapped = As<ShopWrapperShortcut>(shortcut);
        // Goods that were already wrapped keep their wrapper and with it their price; only bare
        // ones get a new wrapper.
        items.Add(wrapped ? wrapped : Make<ShopWrapperShortcut>(shortcut, -1));
    }
    return Make<ShopData>(0.0f, Make<SharedList<Ref<ShopWrapperShortcut>>>(items));
}

/// Where a save keeps a kind of keyed record: today's list, and the two older layouts.
struct KeyedLayout {
    const char* list;        // today: records with their key
    const char* key;         // the key's name inside each record
    const char* olderList;   // older: key and content side by side
    const char* contentKey;  // the content's name there
};

/// Loads today's list into `into`, each record under its key; false when the save is of an older layout.
template <class Record>
bool LoadKeyed(Ref<DataObject> data, const KeyedLayout& layout, OrderedMap<std::string, Ref<Record>>& into) {
    if (!HasArray(data, layout.list)) {
        // Nothing has been put into the map at this point, so the caller can go on with the older
        // layouts.
        return false;
    }
    for (auto entry : data->GetFileArray(layout.list)) {
        if (entry) {
            auto record = Make<Record>();
            record->LoadGame(entry);
            // The key is read from the same entry as the record's content, where the save
            // functions put it.
            into.Set(entry->GetOr(layout.key, ""), record);
        }
    }
    // True even if no entry could be used: the layout was recognised, and the older ones must not
    // be tried as well.
    return true;
}

// Older saves listed each record's key with its content, or kept each content under its key.
template <class Record>
void LoadOlderKeyed(Ref<DataObject> data, const KeyedLayout& layout, OrderedMap<std::string, Ref<Record>>& into,
                    Ref<Record> (*fromContent)(const List<Ref<DataObject>>&)) {
    // For item boxes the first older form is an array "boxes" whose entries hold "boxID" and
    // "boxContent". The second is an object "boxes" in which each box ID names an array with the
    // content. Both end in fromContent, which builds the record from the content alone.
    if (HasArray(data, layout.olderList)) {
        for (auto entry : data->GetFileArray(layout.olderList)) {
            if (entry) {
                into.Set(entry->GetOr(layout.key, ""), fromContent(entry->GetFileArray(layout.contentKey)));
            }
        }
        return;
    }
    ForEachNamedArray(
        data->GetFile(layout.olderList),
        [&](const std::string& key, const List<Ref<DataObject>>& content) { into.Set(key, fromContent(content)); });
}

// The first two names must match those written by SaveItemBoxes and, for shops, SaveShops. If one
// side is changed alone, new saves no longer load.
constexpr KeyedLayout kItemBoxLayout{"itemBoxes", "boxID", "boxes", "boxContent"};
constexpr KeyedLayout kShopLayout{"shopData", "shopID", "shops", "shopContent"};

template <class Key, class Value, class Write>
List<Ref<DataObject>> Entries(const OrderedMap<Key, Value>& map, Write write) {
    List<Ref<DataObject>> entries;
    for (auto [key, value] : map) {
        // The callback builds the whole entry and has to put the key into it, as the array itself
        // does not keep the keys.
        entries.Add(write(key, value));
    }
    return entries;
}

}  // namespace

// Saving

Ref<DataObject> SceneHandler::SaveGame() {
    // Selected data, quest markers and the switch that blocks auto-remove are not part of the
    // save.
    auto data = Make<DataObject>();
    SaveItemBoxes(data);
    SaveShops(data);
    SaveScenes(data);
    SaveObjectVariables(data);
    SaveMarkers(data);
    return data;
}

void SceneHandler::SaveItemBoxes(Ref<DataObject> data) {
    if (!IsSaved(Qarn::SaveGameMenu()->boxSaveOption)) {
        return;
    }
    data->Set("itemBoxes", Entries(itemBoxes, [](const std::string& boxID, Ref<ItemBoxData> box) {
                  auto entry = box->SaveGame();
                  // Added to the object that the box made for itself, so key and content lie side
                  // by side in one entry, as LoadKeyed expects.
                  entry->Set("boxID", boxID);
                  return entry;
              }));
}

void SceneHandler::SaveShops(Ref<DataObject> data) {
    if (!IsSaved(Qarn::SaveGameMenu()->shopsSaveOption)) {
        return;
    }
    data->Set("shopData", Entries(shops, [](const std::string& shopID, Ref<ShopData> shop) {
                  auto entry = shop->SaveGame();
                  entry->Set("shopID", shopID);
                  return entry;
              }));
}

void SceneHandler::StoreSpawnedCombatants() {
    // Combatants that are in the world now are not yet in the scene records, so their spawners are
    // asked to store them before the records are written.
    for (auto spawner : Scenes::FindComponents<CombatantSpawner>()) {
        spawner->StoreSpawned();
    }
    for (auto adder : Scenes::FindComponents<AddCombatant>()) {
        adder->StoreSpawned();
    }
}

void SceneHandler::SaveScenes(Ref<DataObject> data) {
    auto settings = Qarn::SaveGameMenu();
    const auto combatants = settings->saveSpawnedCombatants;
    if (combatants != CombatantSaveOption::None) {
        // Comes before the check for an empty map, so that a record added by the storing is still
        // written.
        StoreSpawnedCombatants();
    }
    if (scenes.IsEmpty() || !SavesScenes(settings)) {
        return;
    }
    const auto activeScene = Scenes::Active().name;
    data->Set("scenes", Entries(scenes, [&](const std::string& sceneName, Ref<SceneData> scene) {
                  auto entry = scene->SaveGame();
                  entry->Set("sceneName", sceneName);
                  // With records for a forest and a cave and the forest active, Current writes the
                  // combatants of the forest only, and All writes those of both. The other parts
                  // of both scenes are written either way.
                  if (combatants == CombatantSaveOption::All ||
                      (combatants == CombatantSaveOption::Current && sceneName == activeScene)) {
                      scene->SaveCombatants(entry);
                  }
                  return entry;
              }));
}

// Object variables that are to be saved are saved whole: the selector and key list of the game's own variables do
// not reach them, or a project that saves no game variables would lose every object's.
void SceneHandler::SaveObjectVariables(Ref<DataObject> data) {
    if (!IsSaved(Qarn::SaveGameMenu()->objectVariableOption)) {
        return;
    }
    data->Set("objectVariables", Entries(objectVariables, [](const std::string& id, Ref<VariableHandler> handler) {
                  auto entry = Make<DataObject>();
                  entry->Set("id", id);
                  entry->Set("variables", handler->GetCopyData());
                  return entry;
              }));
}

void SceneHandler::SaveMarkers(Ref<DataObject> data) {
    // Markers have no save option; they are written whenever there are some, and LoadGame reads
    // them without a condition.
    if (markers.IsEmpty()) {
        return;
    }
    data->Set("markers", Entries(markers, [](const std::string& name, Ref<NavigationMarker> marker) {
                  auto entry = Make<DataObject>();
                  entry->Set("name", name);
                  entry->Set("marker", marker->SaveGame());
                  return entry;
              }));
}

// Loading

void SceneHandler::LoadGame(Ref<DataObject> data) {
    // Comes before the check for null, so loading without data leaves an empty memory and not the
    // one of the previous game. It also raises the flag for marker paths, which LoadMarkers does
    // not do itself.
    Clear();
    if (!data) {
        return;
    }
    auto settings = Qarn::SaveGameMenu();
    // The options of the running game count, not those at the time of saving: a part that is in
    // the save but no longer set to Save is ignored.
    if (IsSaved(settings->boxSaveOption)) {
        LoadItemBoxes(data);
    }
    if (IsSaved(settings->shopsSaveOption)) {
        LoadShops(data);
    }
    if (SavesScenes(settings)) {
        LoadScenes(data);
    }
    if (IsSaved(settings->objectVariableOption)) {
        LoadObjectVariables(data);
    }
    LoadMarkers(data);
}

void SceneHandler::LoadItemBoxes(Ref<DataObject> data) {
    if (!LoadKeyed(data, kItemBoxLayout, itemBoxes)) {
        LoadOlderKeyed(data, kItemBoxLayout, itemBoxes, &OlderBox);
    }
}

void SceneHandler::LoadShops(Ref<DataObject> data) {
    if (!LoadKeyed(data, kShopLayout, shops)) {
        LoadOlderKeyed(data, kShopLayout, shops, &OlderShop);
    }
}

void SceneHandler::LoadScenes(Ref<DataObject> data) {
    if (HasArray(data, "scenes")) {
        for (auto entry : data->GetFileArray("scenes")) {
            if (entry) {
                // The record reads its entry as it is constructed and takes its counters from
                // there, so a countdown goes on where it stood when the game was saved.
                scenes.Set(entry->GetOr("sceneName", ""), Make<SceneData>(entry));
            }
        }
        return;
    }
    ForEachNamed(data->GetFile("scenes"), [this](const std::string& sceneName, Ref<DataObject> entry) {
        scenes.Set(sceneName, Make<SceneData>(entry));
    });
}

void SceneHandler::LoadObjectVariables(Ref<DataObject> data) {
    // Shared by both layouts, which differ only in where the ID stands: inside the entry, or as
    // the name of the sub object.
    const auto load = [this](const std::string& id, Ref<DataObject> variables) {
        auto handler = Make<VariableHandler>();
        // The counterpart of GetCopyData in SaveObjectVariables; the two have to be changed
        // together.
        handler->LoadCopyData(variables);
        objectVariables.Set(id, handler);
    };
    if (HasArray(data, "objectVariables")) {
        for (auto entry : data->GetFileArray("objectVariables")) {
            if (entry) {
                load(entry->GetOr("id", ""), entry->GetFile("variables"));
            }
        }
        return;
    }
    ForEachNamed(data->GetFile("objectVariables"), load);
}

void SceneHandler::LoadMarkers(Ref<DataObject> data) {
    const auto load = [this](const std::string& name, Ref<DataObject> marker) {
        // Set directly, without SetNavigationMarker, since a marker made from save data is already
        // the handler's own and needs no further copy.
        markers.Set(name, Make<NavigationMarker>(marker));
    };
    if (HasArray(data, "markers")) {
        for (auto entry : data->GetFileArray("markers")) {
            if (entry) {
                load(entry->GetOr("name", ""), entry->GetFile("marker"));
            }
        }
        return;
    }
    ForEachNamed(data->GetFile("markers"), load);
}

}  // namespace QarnFramework
