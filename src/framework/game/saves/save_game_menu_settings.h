#pragma once

#include "engine/scene/scenes.h"
#include "framework/game/fwd.h"
#include "framework/game/saves/file_save_settings.h"
#include "framework/game/saves/saves_enums.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/settings/base_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Where games are saved, what goes into them, and the dialogues for saving and loading.
class SaveGameMenuSettings : public BaseSettings {
    QARN_DECLARE(SaveGameMenuSettings);

public:
    int saveSlots = 3;
    int autoSaveSlots = 1;
    SceneLoadMode loadSceneMode = SceneLoadMode::Single;
    bool loadAsync = false;
    SaveGameType saveGameType = SaveGameType::FilePersistentDataPath;
    std::string saveFolder;
    std::string className;
    std::string saveFunctionName;
    std::string loadFunctionName;
    std::string existsFunctionName;
    std::string deleteFunctionName;
    bool encryptData = false;
    bool storeOptionLanguage = false;
    bool storeOptionGlobalVolume = false;
    bool storeOptionSoundVolume = false;
    bool storeOptionMusicVolume = false;

    bool useFadeOut = true;
    Ref<FadeColorSettings> fadeOut = Make<FadeColorSettings>(0.5f, 0.0f, 1.0f);
    bool useFadeIn = true;
    Ref<FadeColorSettings> fadeIn = Make<FadeColorSettings>(0.5f, 1.0f, 0.0f);

    // What is saved
    bool saveStatistics = true;
    bool saveTime = true;
    bool saveGroups = true;
    bool saveFactions = true;
    bool saveLogs = true;
    bool saveQuests = true;
    bool saveBestiary = true;
    bool saveBattleGains = true;
    bool savePlayerMaxBattleGroupSize = true;
    bool saveGroupPosition = true;
    bool saveCameraPosition = true;
    bool saveMusic = true;
    std::string saveSceneName;  ///< Where a game without a saved position goes on.
    int saveSpawnID = 0;
    bool saveBlockStates = false;
    bool saveHUDToggleStates = false;

    // What scenes remember, and for how many scene changes
    SaveOption boxSaveOption = SaveOption::Save;
    SaveOption itemSaveOption = SaveOption::Save;
    SaveOption dropSaveOption = SaveOption::None;
    SaveOption battlesSaveOption = SaveOption::Save;
    SaveOption shopsSaveOption = SaveOption::Save;
    SaveOption objectVariableOption = SaveOption::Save;
    bool itemAutoRemove = false;
    int itemAutoRemoveAfter = 3;
    bool dropAutoRemove = false;
    int dropAutoRemoveAfter = 3;
    bool battleAutoRemove = false;
    int battleAutoRemoveAfter = 3;
    CombatantSaveOption saveSpawnedCombatants = CombatantSaveOption::None;
    bool combatantAutoRemove = false;
    int combatantAutoRemoveAfter = 3;
    bool saveScenePosition = true;
    List<std::string> noAutoRemoveScene;

    // Inventories and variables
    bool saveItems = true;
    bool saveWeapons = true;
    bool saveArmors = true;
    bool saveRecipes = true;
    bool saveMoney = true;
    bool aiBehaviours = true;
    bool aiRulesets = true;
    Selector gameVariableSelector = Selector::All;
    List<std::string> gameVariableList;

    // Texts
    List<std::string> saveFileName;
    List<Ref<TextImageContent>> fileInfo;
    List<Ref<TextImageContent>> emptyInfo;
    List<std::string> autoFileName;
    bool showAutoSaveMessage = false;
    int autoBoxID = 0;
    float autoVisibilityTime = 3;
    List<std::string> autoSaveMessage;
    List<Ref<TextImageContent>> damagedInfo;  ///< The text of a slot whose save cannot be read.
    List<std::string> saveFailedMessage;      ///< What the player is shown when a save fails.
    List<std::string> loadFailedMessage;      ///< Likewise when a slot's save cannot be loaded.

    // Dialogues
    bool pauseGame = false;
    bool pauseTime = false;
    bool freezePause = false;
    bool setTimeScale = false;
    bool setQarnScale = false;
    float timeScale = 1;
    Ref<SaveGameChoice> saveMenu = MakeDefault();
    Ref<LoadGameChoice> loadMenu = MakeDefault();
    Ref<DeleteSaveFileSetting> deleteFile = MakeDefault();
    bool showSPChoice = true;
    Ref<SavePointChoice> savePoint = MakeDefault();

    SaveGameMenuSettings();

    std::string FILENAME() override { return "saveGameMenu"; }

    bool IsPreferenceStore() const { return saveGameType == SaveGameType::PreferenceStore; }
    /// The kind that saving uses: a platform without files has only the preference store.
    SaveGameType StorageKind() const;
    bool IsFilePersistentDataPath() const { return saveGameType == SaveGameType::FilePersistentDataPath; }
    bool IsFileDataPath() const { return saveGameType == SaveGameType::FileDataPath; }
    bool IsCustom() const { return saveGameType == SaveGameType::Custom; }
    std::string GetSavePath();
    Ref<DisplayContent> GetFileInfo();
    Ref<DisplayContent> GetEmptyInfo();
    Ref<DisplayContent> GetDamagedInfo();
    std::string GetSaveName(int index);
    std::string GetAutoName(int index);
    bool CanSaveGameVariable(const std::string& key);
    bool BlockAutoRemoveSceneData(const std::string& sceneName);
    void SaveMenuPause(bool pause);
    void ShowAutoSaveMessage();
    /// Tells the player that saving to the slot, or loading from it, failed; "%" in the text is the slot's number. The
    /// dialogue that was saving or loading shows it in its information box, and otherwise the auto-save notice's box
    /// does for a while.
    void ShowFailure(const List<std::string>& message, int index);

private:
    /// Opens the auto-save notice's box with the text, for as long as that notice shows.
    void ShowNotice(const std::string& text, bool inPause);
};

}  // namespace QarnFramework
