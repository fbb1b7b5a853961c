/*
 * Writes the game's state into one data object and reads it back under the same keys. The save
 * settings choose the optional parts, and LoadGame tests them again, so a part that is switched
 * off now is ignored even if the save holds it. Handlers save and load their own state under a key
 * each, while counters such as pauses and freezes are not written. Loading lays the values over
 * the present state without clearing it first, so what a save leaves out keeps its present value.
 */
#include "framework/battle/core/battle.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_map.h"
#include "framework/game/control/input_key.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

/// The indices of the blocked entries, in ascending order.
template <class T>
List<int> BlockedIndices(const List<Ref<T>>& entries) {
    // The positions in the project's list identify the entries: with the second and fourth of four
    // blocked, the result is 1 and 3. Reordering that list therefore changes what an existing save
    // blocks.
    List<int> blocked;
    for (int i = 0; i < entries.Count(); ++i) {
        if (entries[i]->Blocked()) {
            blocked.Add(i);
        }
    }
    return blocked;
}

void SaveBlocked(Ref<DataObject> data, std::string_view key, const List<int>& blocked) {
    // With nothing blocked the key is left out, which LoadBlocked treats as nothing to do.
    if (!blocked.IsEmpty()) {
        data->Set(key, blocked);
    }
}

/// Blocks the entries that the save names; indices outside the project's list are passed over.
template <class T>
void LoadBlocked(Ref<DataObject> data, std::string_view key, const List<Ref<T>>& entries) {
    List<int> blocked;
    if (!data->Get(key, blocked)) {
        return;
    }
    // This only blocks. Entries blocked before the load stay so, even when the save doesn't name
    // them; Clear is what unblocks them all.
    for (const int index : blocked) {
        if (entries.HasIndex(index)) {
            entries[index]->SetBlocked(true);
        }
    }
}

}  // namespace

Ref<DataObject> GameHandler::SaveGame() {
    const auto settings = Qarn::SaveGameMenu();
    auto data = Make<DataObject>();
    data->Set("language", languageID);
    data->Set("difficulty", difficultyID);
    data->Set("autoSaveSlot", autoSaveSlot);
    if (settings->saveTime) {
        data->Set("time", gameTime);
    }
    // The area belongs with the group's position, so it is saved only when both settings are on.
    if (settings->saveGroups && settings->saveGroupPosition) {
        data->Set("areaID", areaID);
        data->Set("visitedAreas", visitedAreas);
    }
    if (settings->saveLogs) {
        data->Set("logs", logHandler->SaveGame());
    }
    if (settings->saveQuests) {
        data->Set("quests", questHandler->SaveGame());
    }
    if (settings->saveBestiary) {
        data->Set("bestiary", bestiary->SaveGame());
    }
    {
        // The game's variables go into the save alone, so a save may leave their lists to its writer.
        const WrittenLists::Window window;
        data->Set("variables", variableHandler->SaveGame());
    }
    // The window ended with the block above, so the scenes and all later parts are gathered
    // outside it.
    data->Set("scenes", sceneHandler->SaveGame());
    if (const auto battle = Qarn::Battle()) {
        data->Set("battle", battle->SaveGame());
    }
    if (settings->saveFactions) {
        data->Set("faction", faction->SaveGame());
    }
    // The key exists only while a scene is stored, and LoadGame uses its presence to decide
    // whether to make one.
    if (storedScene) {
        data->Set("storedScene", storedScene->SaveGame());
    }
    data->Set("exchangeRate", exchangeRate);

    if (settings->saveBlockStates) {
        SaveBlocked(data, "blockedInputKeys", BlockedIndices(Qarn::InputKeys()->data));
        SaveBlocked(data, "blockedControlMaps", BlockedIndices(Qarn::ControlMaps()->data));
        SaveBlocked(data, "blockedHUDs", BlockedIndices(Qarn::HUDs()->data));
    }
    if (settings->saveHUDToggleStates) {
        // Unlike the blocked lists, this holds one value for every HUD in project order, because
        // both on and off have to be restored.
        List<bool> toggles;
        for (const auto& hud : Qarn::HUDs()->data) {
            toggles.Add(hud->Toggle());
        }
        data->Set("hudToggleStates", toggles);
    }
    return data;
}

void GameHandler::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    const auto settings = Qarn::SaveGameMenu();
    // Set directly: a loaded game's language is not a new choice to remember, nor a change of difficulty.
    data->Get("language", languageID);
    data->Get("difficulty", difficultyID);
    data->Get("autoSaveSlot", autoSaveSlot);
    LoadOlderVolumes(data);

    if (settings->saveTime) {
        data->Get("time", gameTime);
    }
    if (settings->saveGroups && settings->saveGroupPosition) {
        // The area is set directly and not through SetArea, so loading shows no notification. A
        // later SetArea with the same ID does nothing either.
        data->Get("areaID", areaID);
        List<int> visited;
        // The list is read into a local first, so the present visited areas are replaced only when
        // the save has its own.
        if (data->Get("visitedAreas", visited)) {
            visitedAreas = visited;
        }
    }
    if (settings->saveLogs) {
        logHandler->LoadGame(data->GetFile("logs"));
    }
    if (settings->saveQuests) {
        questHandler->LoadGame(data->GetFile("quests"));
    }
    if (settings->saveBestiary) {
        bestiary->LoadGame(data->GetFile("bestiary"));
    }
    variableHandler->LoadGame(data->GetFile("variables"));
    sceneHandler->LoadGame(data->GetFile("scenes"));
    if (const auto battle = Qarn::Battle()) {
        battle->LoadGame(data->GetFile("battle"));
    }
    if (settings->saveFactions) {
        faction->LoadGame(data->GetFile("faction"));
    }
    if (const auto stored = data->GetFile("storedScene")) {
        // A new target is made for the loaded data instead of changing the present one. Without
        // the key, storedScene stays as it was.
        storedScene = Make<SceneTarget>();
        storedScene->LoadGame(stored);
    }

    // Rates saved for another list of currencies would be given to the wrong ones.
    List<float> rates;
    // Only the number of rates is compared: three saved rates load into a project with three
    // currencies, while with four the present rates stay. exchangeRate must already have been
    // filled by Clear for the comparison to work.
    if (data->Get("exchangeRate", rates) && rates.Count() == exchangeRate.Count()) {
        exchangeRate = rates;
    }

    if (settings->saveBlockStates) {
        LoadBlocked(data, "blockedInputKeys", Qarn::InputKeys()->data);
        LoadBlocked(data, "blockedControlMaps", Qarn::ControlMaps()->data);
        LoadBlocked(data, "blockedHUDs", Qarn::HUDs()->data);
    }
    List<bool> toggles;
    if (settings->saveHUDToggleStates && data->Get("hudToggleStates", toggles)) {
        const auto& huds = Qarn::HUDs()->data;
        // Both lengths limit the loop. Five saved states and three HUDs set three; three states
        // and five HUDs leave the last two as they are.
        for (int i = 0; i < toggles.Count() && i < huds.Count(); ++i) {
            huds[i]->SetToggle(toggles[i]);
        }
    }
}

// The music volume marks an older save. Without it none of the three volumes is touched; with it,
// a missing global or sound volume is set to 1.
void GameHandler::LoadOlderVolumes(Ref<DataObject> data) {
    // Older saves kept the volumes with the game.
    if (!data->Contains<float>("musicVolume")) {
        return;
    }
    const auto audio = Qarn::Audio();
    audio->SetGlobalVolume(data->GetOr("globalVolume", 1.0f));
    audio->SetMusicVolume(data->GetOr("musicVolume", 1.0f));
    audio->SetSoundVolume(data->GetOr("soundVolume", 1.0f));
}

}  // namespace QarnFramework
