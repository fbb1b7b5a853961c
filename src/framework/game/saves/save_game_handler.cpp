/*
 * Writes the running game into numbered save slots and brings it back. One index picks the place:
 * 0 and up are the player's slots, -2 and below the auto-saves, and the retry index a copy kept in
 * memory. Saving gathers one data tree, turns it into text, seals it with a checksum, then packs,
 * enciphers and stores it; reading goes the other way and finds out from the text itself which of
 * these steps were applied. Loading has two halves around a scene change: `SetLoadData` restores
 * the game state and hands the tree to a scene changer, and `Loaded` then restores groups, camera
 * and music. `lastIndex`, `retryData` and `filesChanged` carry state between calls, so saving,
 * retrying and continuing depend on each other.
 */
#include "framework/game/saves/save_game_handler.h"

#include "engine/gui/display_content.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "foundation/byte_order_mark.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/security_handler.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/plugins.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/saves/save_checksum.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/saves/save_store.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(SaveGameHandler, Managed) {
    QARN_HOLDS(compressionHandler, fileInfos, autoInfo, customDataPreLoad, customDataPostLoad, savedHandler,
               loadedHandler);
}

namespace {

/// Every save game's text begins so before it is packed or enciphered: its root is named for its slot.
constexpr std::string_view kSaveGameStart = "<savegame";

Ref<SaveGameMenuSettings> Settings() {
    return Qarn::SaveGameMenu();
}

bool IsRetry(int index) {
    return index == SaveGameHandler::RETRY_INDEX;
}

/// The number of the auto-save slot that an index at or below -2 stands for.
int AutoSlot(int index) {
    // With the first auto-save at -2, index -4 gives -(-4 + 2) = 2, the third slot. `AutoIndex` is
    // the inverse: slot 2 gives -2 - 2 = -4.
    return -(index - SaveGameHandler::AUTOSAVE_INDEX);
}

int AutoIndex(int slot) {
    return SaveGameHandler::AUTOSAVE_INDEX - slot;
}

std::string SlotName(int index) {
    if (IsRetry(index)) {
        return "the retry slot";
    }
    // People count from one, so index 0 reads "slot 1" and index -2 reads "auto-save slot 1".
    // These names go into log messages only; `GetFileName` makes the stored ones.
    return index >= 0 ? "slot " + std::to_string(index + 1) : "auto-save slot " + std::to_string(AutoSlot(index) + 1);
}

// Looks at the prefix alone, which is enough to tell plain text from packed or enciphered text.
// Whether the rest is whole is for `Decode` to find out.
bool IsSaveText(std::string_view text) {
    return text.starts_with(kSaveGameStart);
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    text = Text::Replace(text, placeholder, value);
}

/// Whole seconds since 1970 by the local clock. A float would round them to minutes.
int TimeStamp() {
    const double seconds = std::floor(Engine::Clock::LocalSeconds());
    // The limits are applied before the cast, because converting a double outside the range of int
    // is undefined. A clock before 1970 gives 0, and one past 2147483647 seconds stays at that
    // value.
    return seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                      : static_cast<int>(std::max(0.0, seconds));
}

std::string FormatInt(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

}  // namespace

// Resets the save counter alone. The retry copy and `lastIndex` stay, so a retry is still possible
// afterwards.
void SaveGameHandler::Clear() {
    saveCount = 0;
}

void SaveGameHandler::SetCompression(Ref<ICompressionHandler> handler) {
    compressionHandler = handler;
}

// Runs before each use of a custom save, load, exists or delete function, so changed names in the
// settings take effect at the next call.
void SaveGameHandler::LoadCustomFunctions() {
    const auto settings = Settings();
    custom.Find(settings->className, settings->saveFunctionName, settings->loadFunctionName,
                settings->existsFunctionName, settings->deleteFunctionName, Value(0));
}

// The two maps are separate, so one name may be registered once for each phase. Registering a name
// again in the same phase logs a warning and then replaces the earlier entry.
void SaveGameHandler::RegisterCustomData(const std::string& name, Ref<ISaveData> saveData, bool beforeSceneLoad) {
    auto& map = beforeSceneLoad ? customDataPreLoad : customDataPostLoad;
    if (map.Contains(name)) {
        LogWarning("Warning: Custom save data with name '" + name + "' already registered (" +
                   (beforeSceneLoad ? "before" : "after") + " scene load).");
    }
    map[name] = saveData;
}

void SaveGameHandler::UnregisterCustomData(const std::string& name, bool beforeSceneLoad) {
    (beforeSceneLoad ? customDataPreLoad : customDataPostLoad).Remove(name);
}

// Saving

bool SaveGameHandler::Save(int index) {
    // Set before anything can fail, so that `HasContinue` and `Continue` rebuild the slot infos
    // before they trust `latestSaveIndex`.
    filesChanged = true;
    // Raised before the data is gathered, because the tree and the info text both contain the new
    // number. With 4 saves so far, this one is written as 5; if storing it fails, the count goes
    // back to 4.
    ++saveCount;
    // The owners of long lists may leave them to the writer.
    WrittenLists lists;
    Ref<DataObject> data;
    {
        // Gathering lasts only for this block, while `lists` must live on until `XMLWriter::Write`
        // has used what was left in it.
        const WrittenLists::Gathering gathering(lists);
        data = GetSaveData();
    }
    // The checksum goes into the text where it was written, without a copy.
    WrittenText text = XMLWriter::Write(*data, GetFileName(index), &lists);
    // The seal has to be the last change to the text before packing and enciphering. `Decode`
    // checks it on the unpacked text, so any later change would make the save count as damaged.
    SaveChecksum::Seal(text);
    if (!SaveFile(index, std::move(text))) {
        --saveCount;
        Settings()->ShowFailure(Settings()->saveFailedMessage, index);
        return false;
    }
    // Auto-saves and the retry copy do not go through the save dialogue, so it hears only of the
    // player's slots. `savedHandler` is called for every save that succeeded.
    if (index >= 0) {
        Settings()->saveMenu->SavedGame();
    }
    savedHandler();
    return true;
}

// Packs first and enciphers second, the order that `Unpack` undoes. An exception from any of these
// steps is logged and becomes false, and `lastIndex` changes only after the text has been stored.
bool SaveGameHandler::SaveFile(int index, WrittenText data) {
    const auto settings = Settings();
    const SaveGameType kind = SaveStore::Effective(settings->saveGameType);
    try {
        // A save is megabytes long: only a packed or enciphered text is a new one.
        std::string packedText;
        if (compressionHandler) {
            packedText = compressionHandler->CompressString(std::string(data.View()));
        }
        // A view into `packedText` or `data`, so neither may change or go away while it is in use.
        // The move out of `data` below is followed directly by the return.
        const std::string_view packed = compressionHandler ? std::string_view(packedText) : data.View();
        // The retry copy stays in memory: it is packed if there is a compressor but never
        // enciphered, whatever `encryptData` says. `ReadSave` therefore decodes it with `decipher`
        // off.
        if (IsRetry(index)) {
            retryData = compressionHandler ? WrittenText(packed) : std::move(data);
            lastIndex = index;
            return true;
        }
        std::string encipheredText;
        if (settings->encryptData) {
            encipheredText = QarnCore::SecurityHandler()->SaveGame(std::string(packed));
        }
        const std::string_view text = settings->encryptData ? std::string_view(encipheredText) : packed;
        if (kind == SaveGameType::Custom) {
            LoadCustomFunctions();
            custom.Save(Value(index), std::string(text));
        } else {
            Store(kind).Write(StorageName(index), text);
        }
        lastIndex = index;
        return true;
    } catch (const std::exception& error) {
        if (kind == SaveGameType::Custom) {
            LogWarning(std::string("Error occured calling custom save function: ") + error.what());
        } else {
            LogError("The game could not be saved in " + SlotName(index) + ": " + error.what());
        }
        return false;
    }
}

// The keys set here are the ones that `SetLoadData`, `RestoreCamera` and `RestoreMusic` read, so a
// renamed key has to change on both sides, and saves already written still carry the old one.
Ref<DataObject> SaveGameHandler::GetSaveData() {
    const DataObject::Batch batch;
    const auto settings = Settings();
    const auto game = Qarn::Game();
    auto data = Make<DataObject>();
    data->Set("savetimestamp", TimeStamp());

    // The info text is a template filled in step by step as the values become known. A placeholder
    // whose part of the save is switched off is not replaced here: without `saveGroups`, "%n"
    // remains.
    std::string info = settings->GetFileInfo()->text;
    ReplaceAll(info, "%s", FormatInt(saveCount));
    if (settings->saveTime) {
        ReplaceAll(info, "%t", game->GetTimeString());
    }

    data->Set("saveCount", saveCount);
    data->Set("game", game->SaveGame());
    if (settings->saveStatistics) {
        data->Set("statistic", Qarn::Statistic()->SaveGame());
    }
    data->Set("audio", Qarn::Audio()->SaveGame());

    if (settings->saveGroups) {
        if (const auto leader = game->ActiveGroup()->Leader()) {
            ReplaceAll(info, "%n", leader->GetName());
            ReplaceAll(info, "%l", leader->Status()->LevelFormatted());
            // "%cl" must be replaced before "%c". The other way round, the "%c" inside "%cl" would
            // turn into the class name with a stray "l" behind it.
            ReplaceAll(info, "%cl", leader->Class()->LevelFormatted());
            ReplaceAll(info, "%c", Qarn::Classes()->GetName(leader->Class()->ID()));
        }
        data->Set("groups", game->PlayerHandler()->SaveGame());
        if (settings->saveGroupPosition) {
            data->Set("scenename", Scenes::Active().name);
            ReplaceAll(info, "%a", Qarn::Areas()->GetName(game->AreaID()));
            const auto camera = game->Camera();
            if (settings->saveCameraPosition && camera) {
                const auto transform = camera->Object()->GetTransform();
                const Vector3 position = transform->Position();
                const Vector3 rotation = transform->EulerAngles();
                data->Set("campos", List<float>({position.x, position.y, position.z}));
                data->Set("camrot", List<float>({rotation.x, rotation.y, rotation.z}));
                data->Set("camfov", camera->fieldOfView);
            }
        }
    }

    // Special text codes are resolved last, so those that came in with the replaced values are
    // resolved too.
    data->Set("fileInfo", TextHelper::ReplaceSpecials(info, game->Variables()));
    SaveCustomData(data, "customDataPreLoad", customDataPreLoad);
    SaveCustomData(data, "customDataPostLoad", customDataPostLoad);
    return data;
}

void SaveGameHandler::SaveCustomData(Ref<DataObject> data, std::string_view key,
                                     const OrderedMap<std::string, Ref<ISaveData>>& entries) {
    // No key is written when nothing is registered; `LoadCustomData` accepts missing data for that
    // reason.
    if (entries.IsEmpty()) {
        return;
    }
    // This local hides the member `custom`, which holds the custom storage functions.
    auto custom = Make<DataObject>();
    for (const auto& [name, entry] : entries) {
        custom->Set(name, entry->SaveGame());
    }
    data->Set(key, custom);
}

// Loading

bool SaveGameHandler::Load(int index) {
    // The running game stays as it is until the save has been read and found whole.
    std::string error;
    const auto data = ReadSave(index, error);
    if (!data) {
        LogWarning("The game in " + SlotName(index) + " cannot be loaded: " + error);
        // Loading from a slot that holds nothing does nothing, as ever; a save that is there and cannot be read is
        // shown to the player, who chose it.
        if (IsRetry(index) ? RetryAvailable() : FileExists(index)) {
            Settings()->ShowFailure(Settings()->loadFailedMessage, index);
        }
        return false;
    }
    // From here on the old game is gone. The order matters: clearing after `SetLoadData` would
    // wipe what it has just restored.
    Qarn::Clear(/*control=*/false, /*initVariables=*/false);
    Qarn::Game()->SetRunning(false);
    Qarn::Plugins()->OnLoadGame();
    lastIndex = index;
    SetLoadData(data);
    return true;
}

// Never gives null: a slot that is empty or unreadable yields an empty object. Only a slot that
// holds something is worth a warning. The running game is left alone.
Ref<DataObject> SaveGameHandler::LoadFile(int index) {
    std::string error;
    if (const auto data = ReadSave(index, error)) {
        return data;
    }
    if (FileExists(index)) {
        LogWarning("The game in " + SlotName(index) + " cannot be read: " + error);
    }
    return Make<DataObject>();
}

// Gives null and fills `error` on every failure, and shows the player nothing; that is left to
// `Load`.
Ref<DataObject> SaveGameHandler::ReadSave(int index, std::string& error) {
    if (IsRetry(index)) {
        if (!retryData.IsEmpty()) {
            return Decode(retryData.View(), /*decipher=*/false, error);
        }
        // Without a copy in memory, a retry means the player's slot last saved to or loaded from.
        // `lastIndex` is above the retry index here, so the call goes only one level deep.
        if (lastIndex > RETRY_INDEX) {
            return ReadSave(lastIndex, error);
        }
        error = "there is no retry point";
        return nullptr;
    }
    if (!FileExists(index)) {
        error = "it holds no save game";
        return nullptr;
    }
    const auto settings = Settings();
    const SaveGameType kind = SaveStore::Effective(settings->saveGameType);
    // A save in the preference store is read where it stands, not from a copy.
    std::string buffer;
    // `text` may point into `buffer` or `bytes`, so both are declared outside the try block and
    // live until `Decode` is done.
    Engine::Files::Bytes bytes;
    std::string_view text;
    try {
        if (kind == SaveGameType::Custom) {
            LoadCustomFunctions();
            const auto loaded = custom.Load(Value(index));
            if (!loaded) {
                error = "the custom load function gave no text";
                return nullptr;
            }
            buffer = *loaded;
            text = buffer;
        } else {
            text = Store(kind).View(StorageName(index), bytes);
        }
    } catch (const std::exception& exception) {
        error = exception.what();
        if (kind == SaveGameType::Custom) {
            LogWarning("Error occured while calling custom load function: " + error);
        }
        return nullptr;
    }
    auto data = Decode(text, /*decipher=*/true, error);
    if (!data && kind == SaveGameType::Custom) {
        // Reading what the game's own storage handed back belongs to its load.
        LogWarning("Error occured while calling custom load function: " + error);
    }
    return data;
}

Ref<DataObject> SaveGameHandler::Decode(std::string_view text, bool decipher, std::string& error) {
    // A save opened in an editor and saved unchanged may come back with a mark before it, which is no part of its text:
    // the checksum covers what follows, so that a save edited there is still refused as damaged.
    text = WithoutByteOrderMark(text);
    // A plain save is read where it stands, not from a copy.
    std::optional<std::string> unpacked;
    if (!IsSaveText(text)) {
        unpacked = Unpack(std::string(text), decipher, error);
        if (!unpacked) {
            return nullptr;
        }
    }
    const std::string_view plain = unpacked ? std::string_view(*unpacked) : std::string_view(text);
    // Only a checksum found to be wrong refuses the save here; any other state goes on to the
    // parser. Checking comes first, so altered text is not parsed at all.
    if (SaveChecksum::Check(plain) == SaveChecksum::State::Damaged) {
        error = "the save game is damaged: its text is not the one that was saved";
        return nullptr;
    }
    XMLParser parser(plain);
    auto data = parser.Parse();
    // The parser can return a tree for text that breaks off early, so `IsComplete` is asked as
    // well.
    if (!data || !parser.IsComplete()) {
        error = "the save game is damaged";
        return nullptr;
    }
    // The checksum belongs to the text and not to the game, so callers get the tree without it.
    data->Remove<int>(SaveChecksum::kKey);
    return data;
}

std::optional<std::string> SaveGameHandler::Unpack(const std::string& text, bool decipher, std::string& error) {
    // Whether a stored text was enciphered follows from the text itself, not from today's settings: a save made
    // before `encryptData` changed must still load. A packed save that was not enciphered is unpacked directly.
    if (IsSaveText(text)) {
        return text;
    }
    // A decompressor may accept text it did not pack and return nonsense, so the result counts
    // only if it begins like a save.
    if (const auto unpacked = Decompress(text); unpacked && IsSaveText(*unpacked)) {
        return unpacked;
    }
    if (!decipher) {
        error = "the save game is damaged";
        return std::nullopt;
    }
    std::string deciphered;
    try {
        deciphered = QarnCore::SecurityHandler()->LoadGame(text);
    } catch (const std::exception& exception) {
        error = std::string("the save game cannot be deciphered: ") + exception.what();
        return std::nullopt;
    }
    if (IsSaveText(deciphered)) {
        return deciphered;
    }
    // The text was packed before it was enciphered, so the packed form appears only after
    // deciphering.
    if (const auto unpacked = Decompress(deciphered); unpacked && IsSaveText(*unpacked)) {
        return unpacked;
    }
    error = "the text is no save game";
    return std::nullopt;
}

std::optional<std::string> SaveGameHandler::Decompress(const std::string& text) {
    if (!compressionHandler) {
        return std::nullopt;
    }
    try {
        return compressionHandler->DecompressString(text);
    } catch (const std::exception&) {
        // Not packed by this compressor.
        return std::nullopt;
    }
}

void SaveGameHandler::SetLoadData(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    const auto settings = Settings();
    // Stays true across the scene change until `Loaded` sets it back.
    isLoading = true;
    std::string scene = settings->saveSceneName;
    int spawn = settings->saveSpawnID;

    data->Get("saveCount", saveCount);
    Qarn::Game()->LoadGame(data->GetFile("game"));
    if (settings->saveStatistics) {
        Qarn::Statistic()->LoadGame(data->GetFile("statistic"));
    }
    // The settings' scene and spawn ID apply unless the position is to be restored and the save
    // names a scene. `Get` comes last in the condition, so `scene` is not touched when either
    // setting is off.
    if (settings->saveGroups && settings->saveGroupPosition && data->Get("scenename", scene)) {
        // The player goes back to the saved position.
        spawn = -1;
    }
    LoadCustomData(data->GetFile("customDataPreLoad"), customDataPreLoad);

    const auto changer = Make<WorldObject>("_LoadSceneChanger")->AddComponent<SceneChanger>();
    // The changer gets its scene and data first, because the load dialogue starts it as soon as
    // its own boxes are gone.
    changer->LoadSaveGame(scene, data, spawn);
    settings->loadMenu->LoadSaveGame(changer);
}

void SaveGameHandler::LoadCustomData(Ref<DataObject> data, const OrderedMap<std::string, Ref<ISaveData>>& entries) {
    if (!data) {
        return;
    }
    // Goes by what is registered now, not by what the save contains: saved entries without a
    // handler are ignored, and a handler the save does not know is still called.
    for (const auto& [name, entry] : entries) {
        entry->LoadGame(data->GetFile(name));
    }
}

// The second half of a load, for what needs the new scene. Global events, HUDs and `loadedHandler`
// are taken care of even when `data` is null, and `isLoading` ends before the handler runs, so
// listeners see a finished load.
void SaveGameHandler::Loaded(Ref<DataObject> data) {
    if (data) {
        LoadCustomData(data->GetFile("customDataPostLoad"), customDataPostLoad);
        if (Settings()->saveGroups) {
            Qarn::Game()->PlayerHandler()->LoadGame(data->GetFile("groups"));
            RestoreCamera(data);
            RestoreMusic(data);
        }
    }
    Qarn::GlobalEvents()->InitGlobalEvents();
    if (const auto gui = Qarn::GUI()) {
        gui->RecreateHUDs();
    }
    isLoading = false;
    loadedHandler();
}

void SaveGameHandler::RestoreCamera(Ref<DataObject> data) {
    const auto camera = Qarn::Game()->Camera();
    if (!camera) {
        return;
    }
    // Camera control is added even if no position was saved. It comes before the saved values are
    // applied, so those have the last word here.
    Qarn::GameControls()->cameraControl->AddCameraControl(camera->Object());
    const auto settings = Settings();
    if (!settings->saveGroupPosition || !settings->saveCameraPosition) {
        return;
    }
    const auto transform = camera->Object()->GetTransform();
    List<float> values;
    // A list with fewer than three numbers is skipped, and the camera keeps its present value for
    // that part.
    if (data->Get("campos", values) && values.Count() >= 3) {
        transform->SetPosition({values[0], values[1], values[2]});
    }
    if (data->Get("camrot", values) && values.Count() >= 3) {
        transform->SetEulerAngles({values[0], values[1], values[2]});
    }
    float fieldOfView = 0;
    if (data->Get("camfov", fieldOfView)) {
        camera->fieldOfView = fieldOfView;
    }
}

void SaveGameHandler::RestoreMusic(Ref<DataObject> data) {
    const auto audio = Qarn::Audio();
    int musicID = 0;
    if (data->Get("musicID", musicID)) {
        // Older saves kept one piece of music and its time.
        if (musicID >= 0) {
            const auto channel = audio->GetMusicChannel(0);
            channel->Stop();
            channel->PlayFromTime(musicID, 1, data->GetOr("musictime", 0.0f));
        }
        return;
    }
    const auto music = data->GetFile("music");
    // Data under "music" is preferred; `GetSaveData` writes "audio", which is used when the other
    // key is missing.
    audio->LoadGame(music ? music : data->GetFile("audio"));
}

// Slots

bool SaveGameHandler::HasContinue() {
    if (filesChanged) {
        CreateInfos();
    }
    if (IsRetry(latestSaveIndex)) {
        return true;
    }
    // A player's slot counts only while the settings still offer it: with `saveSlots` at 3, a
    // newest save in index 4 gives false. Auto-save indices are not limited this way.
    if (latestSaveIndex <= AUTOSAVE_INDEX || (latestSaveIndex >= 0 && latestSaveIndex < Settings()->saveSlots)) {
        return FileExists(latestSaveIndex);
    }
    return false;
}

void SaveGameHandler::Continue() {
    // The newest save is known only as of the last rebuild; a save since then may be newer.
    if (filesChanged) {
        CreateInfos();
    }
    Load(latestSaveIndex);
}

// Does not look whether the save in `lastIndex` still exists, while `FileExists` for the retry
// index does.
bool SaveGameHandler::RetryAvailable() {
    return !retryData.IsEmpty() || lastIndex > RETRY_INDEX;
}

// Asks whether there is any stored save, auto-saves first. The retry copy does not count.
bool SaveGameHandler::FileExists() {
    const auto settings = Settings();
    for (int slot = 0; slot < settings->autoSaveSlots; ++slot) {
        if (FileExists(AutoIndex(slot))) {
            return true;
        }
    }
    for (int index = 0; index < settings->saveSlots; ++index) {
        if (FileExists(index)) {
            return true;
        }
    }
    return false;
}

bool SaveGameHandler::FileExists(int index) {
    if (IsRetry(index)) {
        return !retryData.IsEmpty() || (lastIndex > RETRY_INDEX && FileExists(lastIndex));
    }
    const auto settings = Settings();
    const SaveGameType kind = SaveStore::Effective(settings->saveGameType);
    try {
        if (kind == SaveGameType::Custom) {
            LoadCustomFunctions();
            return custom.Exists(Value(index));
        }
        return Store(kind).Exists(StorageName(index));
    } catch (const std::exception& error) {
        if (kind == SaveGameType::Custom) {
            LogWarning(std::string("Error occured while calling custom file exists function: ") + error.what());
        } else {
            // A slot that leads out of its folder is refused; the others stay usable.
            LogWarning("The save game in " + SlotName(index) + " is refused: " + error.what());
        }
        return false;
    }
}

void SaveGameHandler::DeleteFile(int index) {
    if (IsRetry(index)) {
        // The auto-save index lies below the retry index, so `lastIndex > RETRY_INDEX` turns false
        // and the retry no longer falls back to a player's slot.
        lastIndex = AUTOSAVE_INDEX;
        retryData = {};
    } else if (FileExists(index)) {
        const auto settings = Settings();
        const SaveGameType kind = SaveStore::Effective(settings->saveGameType);
        try {
            if (kind == SaveGameType::Custom) {
                LoadCustomFunctions();
                custom.Delete(Value(index));
            } else {
                Store(kind).Delete(StorageName(index));
            }
        } catch (const std::exception& error) {
            if (kind != SaveGameType::Custom) {
                // A failed delete in the framework's own storage reaches the caller, and the infos
                // are not rebuilt. A failing custom function is only logged, and the rebuild
                // follows.
                throw;
            }
            LogWarning(std::string("Error occured while calling custom delete function: ") + error.what());
        }
    }
    CreateInfos();
}

// Index 3 gives "savegame3", -2 gives "savegameAUTO" and -4 gives "savegameAUTO2". The name is
// also the root element of the written text, so it must keep beginning with "savegame" or
// `IsSaveText` would not recognise the save. Changing it would also leave existing saves unfound.
std::string SaveGameHandler::GetFileName(int index) {
    if (index > AUTOSAVE_INDEX) {
        return "savegame" + std::to_string(index);
    }
    const int slot = AutoSlot(index);
    return slot == 0 ? "savegameAUTO" : "savegameAUTO" + std::to_string(slot);
}

// Built anew for each call, so a changed `saveFolder` applies at once.
SaveStore SaveGameHandler::Store(SaveGameType kind) {
    return SaveStore(kind, Settings()->saveFolder, "saveGameMenu.saveFolder", "save file");
}

void SaveGameHandler::RemoveTemporaries(int index) {
    try {
        Store(SaveStore::Effective(Settings()->saveGameType)).RemoveTemporaries(StorageName(index));
    } catch (const std::exception&) {
        // A slot whose path is refused is reported when it is asked for.
    }
}

// The preference store uses the bare name as its key; otherwise ".save" is added, as in
// "savegame0.save".
std::string SaveGameHandler::StorageName(int index) {
    const bool inPreferences = SaveStore::Effective(Settings()->saveGameType) == SaveGameType::PreferenceStore;
    return inPreferences ? GetFileName(index) : GetFileName(index) + ".save";
}

// The text for a slot as the player sees it: index 0 gives "1", the retry slot "0", and an
// auto-save its name from the settings.
std::string SaveGameHandler::GetFileNumberText(int index) {
    if (index >= 0) {
        return std::to_string(index + 1);
    }
    return IsRetry(index) ? "0" : Settings()->GetAutoName(AutoSlot(index));
}

}  // namespace QarnFramework
