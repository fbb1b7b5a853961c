#include "framework/game/saves/save_game_menu_settings.h"

#include "engine/gui/display_content.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_store.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/text/per_language.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(SaveGameMenuSettings, BaseSettings) {
    QARN_STORED(saveSlots, autoSaveSlots, loadSceneMode, loadAsync, saveGameType, saveFolder, className,
                saveFunctionName, loadFunctionName, existsFunctionName, deleteFunctionName, encryptData,
                storeOptionLanguage, storeOptionGlobalVolume, storeOptionSoundVolume, storeOptionMusicVolume,
                useFadeOut, fadeOut, useFadeIn, fadeIn, saveStatistics, saveTime, saveGroups, saveFactions, saveLogs,
                saveQuests, saveBestiary, saveBattleGains, savePlayerMaxBattleGroupSize, saveGroupPosition,
                saveCameraPosition, saveMusic, saveSceneName);
    QARN_STORED_WITH(saveSpawnID, Plain);
    QARN_STORED(saveBlockStates, saveHUDToggleStates, boxSaveOption, itemSaveOption, dropSaveOption, battlesSaveOption,
                shopsSaveOption, objectVariableOption, itemAutoRemove, itemAutoRemoveAfter, dropAutoRemove,
                dropAutoRemoveAfter, battleAutoRemove, battleAutoRemoveAfter, saveSpawnedCombatants,
                combatantAutoRemove, combatantAutoRemoveAfter, saveScenePosition, noAutoRemoveScene, saveItems,
                saveWeapons, saveArmors, saveRecipes, saveMoney, aiBehaviours, aiRulesets, gameVariableSelector,
                gameVariableList);
    QARN_STORED_WITH(saveFileName, Per(QarnDataType::Language));
    QARN_STORED_WITH(fileInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(emptyInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoFileName, Per(QarnDataType::Language));
    QARN_STORED(showAutoSaveMessage);
    QARN_STORED_WITH(autoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(autoVisibilityTime);
    QARN_STORED_WITH(autoSaveMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(damagedInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(saveFailedMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(loadFailedMessage, Per(QarnDataType::Language));
    QARN_STORED(pauseGame, pauseTime, freezePause, setTimeScale, setQarnScale, timeScale, saveMenu, loadMenu,
                deleteFile, showSPChoice, savePoint);
}

namespace {

List<Ref<TextImageContent>> TextsPerLanguage(const std::string& text) {
    List<Ref<TextImageContent>> texts;
    for (const auto& name : PerLanguage(text)) {
        texts.Add(Make<TextImageContent>(name));
    }
    return texts;
}

Ref<DisplayContent> CurrentContent(const List<Ref<TextImageContent>>& texts) {
    const auto text = texts.GetOr(CurrentLanguage());
    return text ? text->GetContent() : Make<DisplayContent>();
}

/// The pattern with every "%" replaced by the slot's number, counted from 1.
std::string NumberedName(const List<std::string>& patterns, int index) {
    const std::string number = Qarn::TextDisplaySettings()->numberFormatting->FormatInt(index + 1);
    return Text::Replace(patterns.GetOr(CurrentLanguage()), "%", number);
}

}  // namespace

SaveGameMenuSettings::SaveGameMenuSettings()
    : saveFileName(PerLanguage("%")),
      fileInfo(TextsPerLanguage("File %")),
      emptyInfo(TextsPerLanguage("Empty %")),
      autoFileName(PerLanguage("AUTO %")),
      autoSaveMessage(PerLanguage("Autosave")),
      damagedInfo(TextsPerLanguage("Damaged %")),
      saveFailedMessage(PerLanguage("The game could not be saved.")),
      loadFailedMessage(PerLanguage("This saved game cannot be loaded.")) {}

SaveGameType SaveGameMenuSettings::StorageKind() const {
    return SaveStore::Effective(saveGameType);
}

std::string SaveGameMenuSettings::GetSavePath() {
    return SaveStore::FolderPath(saveGameType, saveFolder, "saveGameMenu.saveFolder");
}

Ref<DisplayContent> SaveGameMenuSettings::GetFileInfo() {
    return CurrentContent(fileInfo);
}

Ref<DisplayContent> SaveGameMenuSettings::GetEmptyInfo() {
    return CurrentContent(emptyInfo);
}

Ref<DisplayContent> SaveGameMenuSettings::GetDamagedInfo() {
    return CurrentContent(damagedInfo);
}

std::string SaveGameMenuSettings::GetSaveName(int index) {
    return NumberedName(saveFileName, index);
}

std::string SaveGameMenuSettings::GetAutoName(int index) {
    return NumberedName(autoFileName, index);
}

bool SaveGameMenuSettings::CanSaveGameVariable(const std::string& key) {
    // The list includes with `Select` and excludes with `All`.
    return gameVariableList.Contains(key) ? gameVariableSelector != Selector::All
                                          : gameVariableSelector == Selector::All;
}

bool SaveGameMenuSettings::BlockAutoRemoveSceneData(const std::string& sceneName) {
    return noAutoRemoveScene.Contains(sceneName);
}

void SaveGameMenuSettings::SaveMenuPause(bool pause) {
    const auto game = Qarn::Game();
    if (pauseGame) {
        game->PauseGame(pause, pauseTime, freezePause);
    } else if (setTimeScale) {
        if (pause) {
            setQarnScale ? game->SetTimeScale(timeScale) : game->SetEngineTimeScale(timeScale);
        } else {
            setQarnScale ? game->ResetTimeScale() : game->ResetEngineTimeScale();
        }
    }
}

void SaveGameMenuSettings::ShowAutoSaveMessage() {
    ShowNotice(autoSaveMessage.GetOr(CurrentLanguage()), /*inPause=*/false);
}

void SaveGameMenuSettings::ShowNotice(const std::string& text, bool inPause) {
    const auto box = Qarn::GUI()->CreateInfoBox(text, "", autoBoxID, autoVisibilityTime, nullptr, nullptr, Vector2());
    if (box) {
        if (inPause) {
            box->inPause = true;
        }
        box->InitIn();
    }
}

void SaveGameMenuSettings::ShowFailure(const List<std::string>& message, int index) {
    const std::string text =
        Text::Replace(message.GetOr(CurrentLanguage()), "%", Qarn::SaveGame()->GetFileNumberText(index));
    if (saveMenu->TakeFailure(text) || loadMenu->TakeFailure(text)) {
        return;
    }
    if (Qarn::GUI()) {
        // A failure may come while the game is paused, as in a menu.
        ShowNotice(text, /*inPause=*/true);
    }
}

}  // namespace QarnFramework
