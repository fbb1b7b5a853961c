#include "framework/game/saves/save_game_menu_settings.h"

namespace QarnFramework {

QARN_CLASS(SaveGameMenuSettings, BaseSettings) {
    QARN_STORED_WITH(saveSpawnID, Plain);
    QARN_STORED_WITH(saveFileName, Per(QarnDataType::Language));
    QARN_STORED_WITH(fileInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(emptyInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoFileName, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(autoSaveMessage, Per(QarnDataType::Language));
    QARN_STORED(saveSlots, autoSaveSlots, loadSceneMode, loadAsync, saveGameType, encryptData, storeOptionLanguage,
                storeOptionGlobalVolume, storeOptionSoundVolume, storeOptionMusicVolume, useFadeOut, fadeOut, useFadeIn,
                fadeIn, saveStatistics, saveTime, saveGroups, saveFactions, saveLogs, saveQuests, saveBestiary,
                saveBattleGains, savePlayerMaxBattleGroupSize, saveGroupPosition, saveCameraPosition, saveMusic,
                saveSceneName, saveBlockStates, saveHUDToggleStates, boxSaveOption);
    QARN_STORED(itemSaveOption, dropSaveOption, battlesSaveOption, shopsSaveOption, objectVariableOption,
                itemAutoRemove, itemAutoRemoveAfter, dropAutoRemove, dropAutoRemoveAfter, battleAutoRemove,
                battleAutoRemoveAfter, saveSpawnedCombatants, combatantAutoRemove, combatantAutoRemoveAfter,
                saveScenePosition, noAutoRemoveScene, saveItems, saveWeapons, saveArmors, saveRecipes, saveMoney,
                aiBehaviours, aiRulesets, gameVariableSelector, gameVariableList, showAutoSaveMessage,
                autoVisibilityTime, pauseGame, pauseTime, freezePause);
    QARN_STORED(setTimeScale, setQarnScale, timeScale, saveMenu, loadMenu, deleteFile, showSPChoice, savePoint);
    QARN_STORED(saveFolder, className, saveFunctionName, loadFunctionName, existsFunctionName, deleteFunctionName);
}

}  // namespace QarnFramework
