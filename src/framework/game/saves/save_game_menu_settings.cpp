/*
 * Ties the save game settings to their stored form and their descriptions, fills in default texts
 * for each language, and answers the questions that saving and its menus ask of them. The getters
 * for names and slot contents look up the current language on each call, through two shared
 * helpers, and keep no result. Two methods act on the running game: one pauses or slows it around
 * an open menu, the other reports a failure to whichever dialogue will take it and otherwise opens
 * a timed box. Storage itself is left to SaveStore, which turns the configured kind into the
 * effective kind and the folder path.
 */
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

// Each data field of the class stands once in a QARN_STORED or QARN_STORED_WITH entry and has one
// QARN_MEANS text. A field added to the header therefore needs both here, and a renamed field has
// to be renamed in both, as well as where another description mentions it in backticks.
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
    // Lists marked with Language hold one entry per language, and their position is what
    // CurrentLanguage() is matched against when they are read with GetOr. The order of entries
    // therefore carries meaning: moving one entry gives its text to another language.
    QARN_STORED_WITH(saveFileName, Per(QarnDataType::Language));
    QARN_STORED_WITH(fileInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(emptyInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoFileName, Per(QarnDataType::Language));
    QARN_STORED(showAutoSaveMessage);
    // The number refers to a GUI box and is not a count. ShowNotice hands it to CreateInfoBox for
    // both the auto save notice and failure messages, so choosing another box changes the look of
    // both.
    QARN_STORED_WITH(autoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(autoVisibilityTime);
    QARN_STORED_WITH(autoSaveMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(damagedInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(saveFailedMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(loadFailedMessage, Per(QarnDataType::Language));
    QARN_STORED(pauseGame, pauseTime, freezePause, setTimeScale, setQarnScale, timeScale, saveMenu, loadMenu,
                deleteFile, showSPChoice, savePoint);
    QARN_MEANS(saveSlots, "How many slots the player can save a game in.");
    QARN_MEANS(autoSaveSlots, "How many slots auto saves go into; a new game can ask which one it uses.");
    QARN_MEANS(loadSceneMode, "Whether a loaded game's scene replaces the open scenes or is loaded beside them.");
    QARN_MEANS(loadAsync, "A loaded game's scene loads in the background while the current frame goes on.");
    QARN_MEANS(saveGameType,
               "Where saves are kept: in the player's folder, the game's folder, the preferences, or by the methods of "
               "`className`.");
    QARN_MEANS(saveFolder, "The folder below the save location that holds the saves.");
    QARN_MEANS(className, "With custom saving, the class whose static methods save, load, find and delete the saves.");
    QARN_MEANS(saveFunctionName, "With custom saving, the method of `className` that stores a save.");
    QARN_MEANS(loadFunctionName, "With custom saving, the method of `className` that reads a save.");
    QARN_MEANS(existsFunctionName,
               "With custom saving, the method of `className` that says whether a slot holds a save.");
    QARN_MEANS(deleteFunctionName, "With custom saving, the method of `className` that deletes a save.");
    QARN_MEANS(encryptData, "Saves are written encrypted instead of as plain text.");
    QARN_MEANS(storeOptionLanguage,
               "The chosen language is kept in the preferences and chosen again when the game starts.");
    QARN_MEANS(storeOptionGlobalVolume,
               "The overall volume is kept in the preferences and set again when the game starts.");
    QARN_MEANS(storeOptionSoundVolume,
               "The sound volume is kept in the preferences and set again when the game starts.");
    QARN_MEANS(storeOptionMusicVolume,
               "The music volume is kept in the preferences and set again when the game starts.");
    QARN_MEANS(useFadeOut, "The screen fades out by `fadeOut` before a loaded game's scene loads.");
    QARN_MEANS(fadeOut, "The fade before a loaded game's scene loads, with `useFadeOut`.");
    QARN_MEANS(useFadeIn, "The screen fades in by `fadeIn` after a loaded game's scene has loaded.");
    QARN_MEANS(fadeIn, "The fade after a loaded game's scene has loaded, with `useFadeIn`.");
    QARN_MEANS(saveStatistics, "Saves keep the game's statistics.");
    QARN_MEANS(saveTime, "Saves keep the play time.");
    QARN_MEANS(saveGroups, "Saves keep the player's groups and their members.");
    QARN_MEANS(saveFactions, "Saves keep the factions' standing.");
    QARN_MEANS(saveLogs, "Saves keep the logs the player has learnt.");
    QARN_MEANS(saveQuests, "Saves keep the quests and their tasks.");
    QARN_MEANS(saveBestiary, "Saves keep the bestiary.");
    QARN_MEANS(saveBattleGains, "Saves keep the gains of a battle that were not collected yet.");
    QARN_MEANS(savePlayerMaxBattleGroupSize, "Saves keep the largest size of the player's battle group.");
    QARN_MEANS(saveGroupPosition,
               "With `saveGroups`, saves keep the scene and place of the player, and loading goes back there; off, to "
               "`saveSceneName`.");
    QARN_MEANS(
        saveCameraPosition,
        "With `saveGroupPosition`, a save also holds where the camera stands, how it is turned and its field of view.");
    QARN_MEANS(saveMusic,
               "With `saveGroupPosition`, saves keep the music playing and where it was, and loading plays it on.");
    QARN_MEANS(saveSceneName, "The scene a loaded game starts in when the save keeps no position.");
    QARN_MEANS(saveSpawnID,
               "The spawn point of `saveSceneName` a loaded game starts at, when the save keeps no position.");
    QARN_MEANS(saveBlockStates, "Saves keep which input keys, control maps and HUDs are blocked.");
    QARN_MEANS(saveHUDToggleStates, "Saves keep which HUDs are toggled off.");
    QARN_MEANS(boxSaveOption,
               "Whether the contents of item boxes are forgotten, kept while the game runs, or also saved.");
    QARN_MEANS(
        itemSaveOption,
        "Whether items collected in a scene are forgotten (they come back), kept while the game runs, or also saved.");
    QARN_MEANS(dropSaveOption,
               "Whether items dropped in a scene are forgotten, kept while the game runs, or also saved.");
    QARN_MEANS(battlesSaveOption,
               "Whether finished battles of a scene are forgotten (they can start again), kept while the game runs, or "
               "also saved.");
    QARN_MEANS(shopsSaveOption, "Whether shops' stock is forgotten, kept while the game runs, or also saved.");
    QARN_MEANS(objectVariableOption,
               "Whether object variables are forgotten, kept while the game runs, or also saved.");
    QARN_MEANS(itemAutoRemove,
               "A scene's collected items are forgotten after the player has been away from it for "
               "`itemAutoRemoveAfter` scene changes.");
    QARN_MEANS(itemAutoRemoveAfter,
               "After how many scene changes away `itemAutoRemove` forgets a scene's collected items.");
    QARN_MEANS(dropAutoRemove,
               "A scene's dropped items are forgotten after the player has been away from it for `dropAutoRemoveAfter` "
               "scene changes.");
    QARN_MEANS(dropAutoRemoveAfter,
               "After how many scene changes away `dropAutoRemove` forgets a scene's dropped items.");
    QARN_MEANS(battleAutoRemove,
               "A scene's finished battles are forgotten after the player has been away from it for "
               "`battleAutoRemoveAfter` scene changes.");
    QARN_MEANS(battleAutoRemoveAfter,
               "After how many scene changes away `battleAutoRemove` forgets a scene's finished battles.");
    QARN_MEANS(saveSpawnedCombatants,
               "Whose spawned combatants saves keep: none, the current scene's, or every scene's.");
    QARN_MEANS(combatantAutoRemove,
               "A scene's spawned combatants are forgotten after the player has been away from it for "
               "`combatantAutoRemoveAfter` scene changes.");
    QARN_MEANS(combatantAutoRemoveAfter,
               "After how many scene changes away `combatantAutoRemove` forgets a scene's spawned combatants.");
    QARN_MEANS(saveScenePosition, "Saves keep each scene's stored position.");
    QARN_MEANS(noAutoRemoveScene, "Scenes whose data the auto removes never forget.");
    QARN_MEANS(saveItems, "Saves keep the items of inventories.");
    QARN_MEANS(saveWeapons, "Saves keep the weapons of inventories.");
    QARN_MEANS(saveArmors, "Saves keep the armour of inventories.");
    QARN_MEANS(saveRecipes, "Saves keep the crafting recipes of inventories.");
    QARN_MEANS(saveMoney, "Saves keep the money of inventories.");
    QARN_MEANS(aiBehaviours, "Saves keep the AI behaviours of inventories.");
    QARN_MEANS(aiRulesets, "Saves keep the AI rulesets of inventories.");
    QARN_MEANS(
        gameVariableSelector,
        "Which game variables saves keep: none, only those of `gameVariableList`, or all but those of the list.");
    QARN_MEANS(gameVariableList, "The game variables that `gameVariableSelector` keeps or leaves out.");
    QARN_MEANS(saveFileName, "The name of a save slot, in each language; \"%\" is the slot's number.");
    QARN_MEANS(fileInfo,
               "What a slot holding a save shows, in each language; the text is filled in when the game is saved "
               "(\"%n\" the leader, \"%a\" the area and more).");
    QARN_MEANS(emptyInfo, "What an empty save slot shows, in each language.");
    QARN_MEANS(autoFileName, "The name of an auto save slot, in each language; \"%\" is the slot's number.");
    QARN_MEANS(showAutoSaveMessage, "A notice with `autoSaveMessage` shows when a save point saves by itself.");
    QARN_MEANS(autoBoxID, "The GUI box of the auto save notice and of failure messages.");
    QARN_MEANS(autoVisibilityTime, "Seconds the auto save notice and failure messages stay.");
    QARN_MEANS(autoSaveMessage, "The auto save notice, in each language.");
    QARN_MEANS(damagedInfo, "What a slot whose save cannot be read shows, in each language.");
    QARN_MEANS(saveFailedMessage, "What the player is told when a save fails, in each language.");
    QARN_MEANS(loadFailedMessage, "What the player is told when a save cannot be loaded, in each language.");
    QARN_MEANS(pauseGame,
               "The game pauses while the save or load menu is open; `pauseTime` and `freezePause` say how far.");
    QARN_MEANS(pauseTime, "With `pauseGame`, the count of play time stops too.");
    QARN_MEANS(freezePause, "With `pauseGame`, the engine's time stands still while the menu is open.");
    QARN_MEANS(setTimeScale, "Without `pauseGame`, time runs at `timeScale` while the save or load menu is open.");
    QARN_MEANS(setQarnScale,
               "With `setTimeScale`, only the game's own time scale changes; off, the engine's whole time scale.");
    QARN_MEANS(timeScale, "The speed of time while the save or load menu is open, with `setTimeScale`.");
    QARN_MEANS(saveMenu, "The menu that saves a game in a slot.");
    QARN_MEANS(loadMenu, "The menu that loads a game from a slot.");
    QARN_MEANS(deleteFile, "The key and question that delete the selected slot's save.");
    QARN_MEANS(showSPChoice, "A save point asks first whether to save or load; off, it opens the save menu.");
    QARN_MEANS(savePoint, "The question a save point asks, with `showSPChoice`.");
}

namespace {

// Wraps each string that PerLanguage yields in a TextImageContent of its own, in the same order,
// so positions still match the languages. Because Make runs once per entry, the languages do not
// share one object, and editing the text of one leaves the others as they were.
List<Ref<TextImageContent>> TextsPerLanguage(const std::string& text) {
    List<Ref<TextImageContent>> texts;
    for (const auto& name : PerLanguage(text)) {
        texts.Add(Make<TextImageContent>(name));
    }
    return texts;
}

// A list can lack an entry for the current language, or hold an empty one. The reference is tested
// for that reason, and a fresh, blank DisplayContent takes its place, so a slot in an untranslated
// language shows nothing instead of handing a null entry on to the dialogue. Any "%" in the text
// is not replaced here.
Ref<DisplayContent> CurrentContent(const List<Ref<TextImageContent>>& texts) {
    const auto text = texts.GetOr(CurrentLanguage());
    return text ? text->GetContent() : Make<DisplayContent>();
}

/// The pattern with every "%" replaced by the slot's number, counted from 1.
std::string NumberedName(const List<std::string>& patterns, int index) {
    // The index has to count from 0: 0 becomes 1 and 2 becomes 3. A handler index for an auto
    // save, such as -2, would come out as -1 if passed unchanged, so it must first be turned into
    // a position among the auto slots. The number goes through the game's own number formatting,
    // so its look follows those settings.
    const std::string number = Qarn::TextDisplaySettings()->numberFormatting->FormatInt(index + 1);
    // A pattern without "%" passes through unchanged, which gives every slot the same name in that
    // language.
    return Text::Replace(patterns.GetOr(CurrentLanguage()), "%", number);
}

}  // namespace

// The same English default is put in for each language, so a game that translates nothing still
// shows text. The "%" signs stay in the stored texts as placeholders and are filled in when a text
// is used: "AUTO %" with index 0 reads "AUTO 1" under plain formatting. The save name is "%"
// alone, so by default a slot is called just by its number.
SaveGameMenuSettings::SaveGameMenuSettings()
    : saveFileName(PerLanguage("%")),
      fileInfo(TextsPerLanguage("File %")),
      emptyInfo(TextsPerLanguage("Empty %")),
      autoFileName(PerLanguage("AUTO %")),
      autoSaveMessage(PerLanguage("Autosave")),
      damagedInfo(TextsPerLanguage("Damaged %")),
      saveFailedMessage(PerLanguage("The game could not be saved.")),
      loadFailedMessage(PerLanguage("This saved game cannot be loaded.")) {}

// IsPreferenceStore, IsCustom and the other checks in the header compare the configured
// saveGameType, whereas this asks SaveStore which kind is in effect. The two can differ on a
// platform without files, so code that has to know where saves really go must ask here.
SaveGameType SaveGameMenuSettings::StorageKind() const {
    return SaveStore::Effective(saveGameType);
}

// Hands over the configured kind, not the result of StorageKind(). The last argument spells out
// FILENAME() and the field's name as plain text, so renaming either one does not change it and it
// has to be edited by hand.
std::string SaveGameMenuSettings::GetSavePath() {
    return SaveStore::FolderPath(saveGameType, saveFolder, "saveGameMenu.saveFolder");
}

// The language is looked up at each call, so a change of language shows the next time a slot's
// content is fetched, without resetting anything here.
Ref<DisplayContent> SaveGameMenuSettings::GetFileInfo() {
    return CurrentContent(fileInfo);
}

Ref<DisplayContent> SaveGameMenuSettings::GetEmptyInfo() {
    return CurrentContent(emptyInfo);
}

Ref<DisplayContent> SaveGameMenuSettings::GetDamagedInfo() {
    return CurrentContent(damagedInfo);
}

// With the default pattern "%", index 0 gives "1" and index 2, the last of the three default
// slots, gives "3".
std::string SaveGameMenuSettings::GetSaveName(int index) {
    return NumberedName(saveFileName, index);
}

// Takes the position among the auto slots, counted from 0, and not the negative index by which
// SaveGameHandler knows them.
std::string SaveGameMenuSettings::GetAutoName(int index) {
    return NumberedName(autoFileName, index);
}

// With "gold" as the one entry in the list, `All` gives false for "gold" and true for "hp", while
// `Select` gives true for "gold" and false for "hp". With an empty list, `All` therefore keeps
// every variable and `Select` keeps none.
bool SaveGameMenuSettings::CanSaveGameVariable(const std::string& key) {
    // The list includes with `Select` and excludes with `All`.
    return gameVariableList.Contains(key) ? gameVariableSelector != Selector::All
                                          : gameVariableSelector == Selector::All;
}

// Compares whole scene names and does not ask which kind of data is about to be forgotten, so one
// entry answers alike for items, drops, battles and combatants.
bool SaveGameMenuSettings::BlockAutoRemoveSceneData(const std::string& sceneName) {
    return noAutoRemoveScene.Contains(sceneName);
}

// Meant to be called in pairs, with true when a menu opens and false when it closes. Nothing
// records what the first call did: both read the settings afresh, so these must stay the same in
// between. If pauseGame were switched off while the menu is open, the closing call would skip
// PauseGame and the pause would not be lifted from here. With neither pauseGame nor setTimeScale,
// the call does nothing.
void SaveGameMenuSettings::SaveMenuPause(bool pause) {
    const auto game = Qarn::Game();
    if (pauseGame) {
        // The same call pauses and resumes, depending on `pause`, and passes the same two options
        // both times. Since this branch comes first, setTimeScale has no effect while pauseGame is
        // on.
        game->PauseGame(pause, pauseTime, freezePause);
    } else if (setTimeScale) {
        if (pause) {
            setQarnScale ? game->SetTimeScale(timeScale) : game->SetEngineTimeScale(timeScale);
        } else {
            // Chooses by setQarnScale just as the opening call does, so the scale that is reset is
            // the one that was changed.
            setQarnScale ? game->ResetTimeScale() : game->ResetEngineTimeScale();
        }
    }
}

// Does not look at showAutoSaveMessage, so the caller has to check that setting first. The text is
// passed on as it stands, without a slot number put in for "%".
void SaveGameMenuSettings::ShowAutoSaveMessage() {
    ShowNotice(autoSaveMessage.GetOr(CurrentLanguage()), /*inPause=*/false);
}

// When CreateInfoBox yields no box, the notice is dropped silently. The flag on the box is only
// ever raised, so with `inPause` false the box keeps the value it was created with. It is set
// before InitIn, so that the box already has it when it starts to open.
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
    // The number comes from the handler and not from index + 1, because a failed slot may be the
    // retry slot or an auto save, whose indexes are negative. For a handler text of "2", "Slot %
    // failed" becomes "Slot 2 failed"; the default messages hold no "%" and stay as they are.
    const std::string text =
        Text::Replace(message.GetOr(CurrentLanguage()), "%", Qarn::SaveGame()->GetFileNumberText(index));
    // The save menu is asked first, and the load menu only if the save menu declines, so at most
    // one dialogue takes the message. Once one has taken it, the timed box must not open as well,
    // or the player would be told twice.
    if (saveMenu->TakeFailure(text) || loadMenu->TakeFailure(text)) {
        return;
    }
    // ShowNotice uses the GUI without testing it, so the test has to come before the call. Without
    // a GUI the player sees no message.
    if (Qarn::GUI()) {
        // A failure may come while the game is paused, as in a menu.
        ShowNotice(text, /*inPause=*/true);
    }
}

}  // namespace QarnFramework
