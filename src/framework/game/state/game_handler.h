#pragma once

#include "engine/scene/scenes.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The hub of the running game: its handlers, its state and clock, and the flow from new game to game over.
class GameHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(GameHandler);

public:
    /// Made on the first call.
    static Ref<GameHandler> Instance();

    /// Makes the game's handlers, then clears the game.
    void Init();
    /// Resets the game in place. Running, language, difficulty, options, time scales and global lists stay; a
    /// temporary random battle factor ends.
    void Clear(bool initVariables);
    void Tick();
    bool Running() const { return gameRunning; }
    void SetRunning(bool value) { gameRunning = value; }

    // Handlers
    Ref<QarnFramework::PlayerHandler> PlayerHandler() const { return playerHandler; }
    Ref<Group> ActiveGroup();
    Ref<WorldObject> GetPlayer();
    Ref<VariableHandler> Variables() const { return variableHandler; }
    Ref<SelectedDataHandler> SelectedData() const { return selectedData; }
    Ref<SceneHandler> Scene() const { return sceneHandler; }
    Ref<CombatantHandler> Combatants() const { return combatantHandler; }
    void SetCombatants(Ref<CombatantHandler> value) { combatantHandler = value; }
    Ref<InteractionHandler> Interactions() const { return interactionHandler; }
    Ref<FactionHandler> Faction() const { return faction; }
    Ref<ConsoleHandler> Console() const { return consoleHandler; }
    Ref<LogHandler> Logs() const { return logHandler; }
    Ref<QuestHandler> Quests() const { return questHandler; }
    Ref<BestiaryHandler> Bestiary() const { return bestiary; }

    // State
    Ref<Engine::Camera> Camera();
    void SetCamera(Ref<Engine::Camera> value) { mainCamera = value; }
    int Language() const { return languageID; }
    void SetLanguage(int value);
    int Difficulty() const { return difficultyID; }
    void SetDifficulty(int value);
    int AutoSaveSlot() const { return autoSaveSlot; }
    void SetAutoSaveSlot(int value) { autoSaveSlot = value; }
    int TextSpeed() const { return textSpeed; }
    void SetTextSpeed(int value);
    float RandomBattleChance() const { return randomBattleChance; }
    void SetRandomBattleChance(float value);
    float RandomBattleFactor();
    /// Overrides the factor, in percent, for that many seconds of game time.
    void SetRandomBattleFactor(float factor, float time);
    /// -1 outside any area.
    int AreaID() const { return areaID; }
    void SetArea(int id, bool show);
    float GetExchangeRate(int currencyID);
    void SetExchangeRate(int currencyID, float rate);
    int ExchangeCurrency(int currencyID, float money, int newCurrencyID);

    // Pausing and freezing are counted: each call that turns one on needs a call that turns it off.
    bool Paused() const { return pauseGame > 0; }
    void PauseGame(bool pause, bool setPauseTime, bool setFreezePause);
    bool TimePaused() const { return pauseTime > 0; }
    void PauseTime(bool pause);
    void FreezeTime(bool freeze);

    // Time. Setting a scale remembers the old one; resetting goes back to it.
    float GameTime() const { return gameTime; }
    void SetGameTime(float value) { gameTime = value; }
    std::string GetTimeString() const { return GetTimeString(gameTime); }
    static std::string GetTimeString(float seconds);
    float TimeScale() const { return freezeCount > 0 ? 0 : timeScale; }
    void SetTimeScale(float value);
    void ResetTimeScale();
    float EngineTimeScale();
    void SetEngineTimeScale(float value);
    void ResetEngineTimeScale();
    float DeltaTime();
    float DeltaMovementTime();
    float DeltaBattleTime();
    float AnimationFactor();

    // Named lists of objects, which last until the next scene is loaded
    void ChangeGlobalObjects(const std::string& key, const List<Ref<WorldObject>>& objects, ListChangeType changeType);
    List<Ref<WorldObject>> GetGlobalObjects(const std::string& key);
    /// Appends those that still exist.
    void GetGlobalObjects(const std::string& key, List<Ref<WorldObject>>& list);
    int GlobalObjectsCount(const std::string& key);

    // Game flow
    void NewGame(bool loadScene);
    void CallStartEvent();
    void SceneLoaded();
    void SceneNameLoaded(const std::string& sceneName);
    /// The combatants that the objects going together take along leave together.
    void ObjectsLeaving(bool starting);
    void LoadAllActiveScenes();
    /// Shows the main menu when the main menu's scene has arrived, and ends the running game there.
    Routine SceneCheck();
    void StoreScene(SceneLoadMode loadSceneMode, bool loadAsync);
    Ref<SceneTarget> GetStoredScene() const { return storedScene; }
    void ClearStoredScene() { storedScene = nullptr; }
    void GameOver();
    void CheckGameOver();
    void CallGameOverChoice();
    /// Ends the game and goes to the main menu: to its scene, or where the game was when the settings name none.
    void LoadMainMenuScene();

    Notify& NewGameCalled() { return newGameHandler; }
    Notify& ExitGameCalled() { return exitGameHandler; }
    Notify& DifficultyChanged() { return difficultyChangedHandler; }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    void OnConstructed() override;

private:
    /// The engine's main camera, else the first of all.
    static Ref<Engine::Camera> FindMainCamera();
    /// The battle's limits of the player's battle group and reserve, from the project.
    void SetBattleGroupSizes();
    void LoadOlderVolumes(Ref<DataObject> data);
    void FreezeEngineTime();
    Routine ShowGameOverChoice(float waitTime);

    bool gameRunning = false;
    Ref<Engine::Camera> mainCamera;

    Ref<QarnFramework::PlayerHandler> playerHandler;
    Ref<VariableHandler> variableHandler;
    Ref<SelectedDataHandler> selectedData;
    Ref<ConsoleHandler> consoleHandler;
    Ref<SceneHandler> sceneHandler;
    Ref<CombatantHandler> combatantHandler;
    Ref<InteractionHandler> interactionHandler;
    Ref<LogHandler> logHandler;
    Ref<QuestHandler> questHandler;
    Ref<FactionHandler> faction;
    Ref<BestiaryHandler> bestiary;

    int pauseGame = 0;
    int pauseTime = 0;
    int freezeCount = 0;
    float gameTime = 0;
    float timeScale = 1;
    List<float> engineTimeScaleStack;
    List<float> timeScaleStack;

    int areaID = -1;
    List<int> visitedAreas;
    Ref<SceneTarget> storedScene;
    List<float> exchangeRate;
    bool checkingScene = false;  ///< The check for the main menu's scene is running, or held off.
    bool loadingMainMenuScene = false;
    OrderedMap<std::string, List<Ref<WorldObject>>> globalObjects;

    int languageID = 0;
    int difficultyID = 0;
    int autoSaveSlot = 0;
    int textSpeed = 1;
    float randomBattleChance = 100;
    float randomBattleFactor = 1;
    float randomBattleFactorTimestamp = 0;

    Notify newGameHandler;
    Notify exitGameHandler;
    Notify difficultyChangedHandler;
};

}  // namespace QarnFramework
