/*
 * Holds the shared state of the running game in one instance: its handlers, clock, pause and
 * freeze counters, time scales, current area, exchange rates and named object lists. Init has to
 * come before Tick or Clear, because both call handlers that it makes without testing for null.
 * Clear then puts the game back to its start in place. Tick moves the game clock on unless time is
 * paused, and that clock also decides how long a temporary random battle factor lasts. Pauses and
 * freezes are counters, and a freeze reaches the delta and animation methods through TimeScale,
 * which is 0 while one is held.
 */
#include "framework/game/state/game_handler.h"

#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/reset_hook.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/control_map.h"
#include "framework/game/control/input_key.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/area_notification_layout.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(GameHandler, Managed) {
    QARN_HOLDS(mainCamera, playerHandler, variableHandler, selectedData, consoleHandler, sceneHandler, combatantHandler,
               interactionHandler, logHandler, questHandler, faction, bestiary, storedScene, globalObjects,
               newGameHandler, exitGameHandler, difficultyChangedHandler);
}

namespace {

Ref<GameHandler> gameHandlerInstance;
// Dropping the reference here lets the next Instance call make a fresh handler; while it is held,
// OnConstructed refuses to register another one.
const ResetHook kResetGameHandler([] { gameHandlerInstance = {}; });

/// Unblocks every input key, control map and HUD, and gives each HUD its initial toggle state.
void UnblockControlsAndHUDs() {
    for (const auto& key : Qarn::InputKeys()->data) {
        key->SetBlocked(false);
    }
    for (const auto& map : Qarn::ControlMaps()->data) {
        map->SetBlocked(false);
    }
    for (const auto& hud : Qarn::HUDs()->data) {
        hud->SetBlocked(false);
        hud->SetInitialToggleState();
    }
}

}  // namespace

Ref<GameHandler> GameHandler::Instance() {
    // The result of Make is not stored here, because OnConstructed puts the new object into
    // gameHandlerInstance. Without that registration this method would return null.
    if (gameHandlerInstance.IsNull()) {
        Make<GameHandler>();
    }
    return gameHandlerInstance;
}

void GameHandler::OnConstructed() {
    // A second handler is reported but not registered, so Instance goes on returning the first one
    // and its state is not replaced.
    if (gameHandlerInstance) {
        LogError("You can't create two instances of GameHandler!");
        return;
    }
    gameHandlerInstance = this;
}

void GameHandler::Init() {
    // These five are made anew by each Init. Clear uses them without a null check, so they must
    // exist before the call at the end of this method.
    variableHandler = Make<VariableHandler>(/*notifyNavigation=*/true);
    selectedData = Make<SelectedDataHandler>();
    consoleHandler = Make<ConsoleHandler>(/*isCombatantConsole=*/false);
    logHandler = Make<LogHandler>();
    bestiary = Make<BestiaryHandler>();
    faction = FactionHandler::Instance();
    combatantHandler = Qarn::Access()->CreateCombatantHandler();
    playerHandler = PlayerHandler::Instance();
    // The scene, interaction and quest handlers are made only when absent, so a repeated Init
    // keeps the present ones and Clear merely empties them.
    if (!sceneHandler) {
        sceneHandler = Make<SceneHandler>();
    }
    if (!interactionHandler) {
        interactionHandler = Make<InteractionHandler>();
    }
    SetBattleGroupSizes();
    if (!questHandler) {
        questHandler = Make<QuestHandler>();
    }
    // Clear comes last because it fills the variables, rates and counters through the handlers
    // made above.
    Clear(/*initVariables=*/true);
}

// Outside play mode or without a battle system there is nothing to limit, so the call does
// nothing. Changed project limits reach the battle only when this runs again.
void GameHandler::SetBattleGroupSizes() {
    const auto battle = Qarn::Battle();
    if (!Application::IsPlaying() || !battle) {
        return;
    }
    const auto playerGroup = Qarn::GameSettings()->playerGroup;
    battle->SetPlayerMaxBattleGroupSize(playerGroup->maxBattleGroup);
    battle->SetPlayerMaxBattleReserveSize(playerGroup->maxBattleReserve);
}

void GameHandler::Clear(bool initVariables) {
    const auto currencies = Qarn::Currencies();
    // The list is rebuilt with exactly one rate per currency, and a currency without a configured
    // rate gets 1. LoadGame compares its saved rates with this length, so the two must stay in
    // step.
    exchangeRate = List<float>();
    for (int i = 0; i < currencies->Count(); ++i) {
        exchangeRate.Add(currencies->exchangeRate.GetOr(i, 1.0f));
    }

    storedScene = nullptr;
    if (playerHandler) {
        playerHandler->Init();
    } else {
        playerHandler = PlayerHandler::Instance();
    }

    // With initVariables false, the variables and selected data survive the reset. The old
    // variables are cleared before the initial ones are set, since the other order would wipe the
    // starting values.
    if (initVariables && Application::IsPlaying()) {
        variableHandler->Clear();
        Qarn::GameSettings()->initialVariables->SetVariables(variableHandler);
        selectedData->Clear();
    }

    consoleHandler->Clear();
    logHandler->Clear();
    bestiary->Clear();
    if (sceneHandler) {
        sceneHandler->Clear();
    }
    if (combatantHandler) {
        combatantHandler->Clear(/*clearLocked=*/true);
    }
    if (interactionHandler) {
        interactionHandler->Clear();
    }
    if (questHandler) {
        questHandler->Clear();
    }
    if (faction) {
        faction->Init();
    } else {
        faction = FactionHandler::Instance();
    }

    // The pause raised the control block once; ending the pause here must give it back, or the next game starts
    // without control.
    if (const auto control = Qarn::Control(); pauseGame > 0 && control) {
        control->SetBlockControl(-1, true);
    }
    pauseGame = 0;
    pauseTime = 0;
    freezeCount = 0;
    areaID = -1;
    gameTime = 0;
    // The temporary factor holds until a time of the old game's clock, which now starts again from 0.
    randomBattleFactorTimestamp = 0;
    timeScale = 1;
    visitedAreas = List<int>();
    UnblockControlsAndHUDs();
}

void GameHandler::Tick() {
    // Only pauseTime stops this clock. PauseGame without setPauseTime leaves it running, and
    // neither timeScale nor the difficulty factors are applied to it.
    if (pauseTime < 1) {
        gameTime += Qarn::Core()->GUITimeDelta();
    }
    interactionHandler->Tick(Camera());
    consoleHandler->Tick();
}

Ref<Engine::Camera> GameHandler::FindMainCamera() {
    if (auto camera = Engine::Camera::Main()) {
        return camera;
    }
    // Without a main camera the first one in the engine's list is taken; with no cameras at all
    // the result is a null reference.
    const auto& all = Engine::Camera::All();
    return all.IsEmpty() ? Ref<Engine::Camera>() : all[0];
}

// Handlers

Ref<Group> GameHandler::ActiveGroup() {
    return playerHandler->ActiveGroup();
}

Ref<WorldObject> GameHandler::GetPlayer() {
    return playerHandler->GetPlayer();
}

// State

Ref<Camera> GameHandler::Camera() {
    // The camera is looked up only while none is stored. If the search finds nothing, null is
    // stored and the next call searches again.
    if (mainCamera) {
        return mainCamera;
    }
    mainCamera = FindMainCamera();
    // mainCamera is already set at this point, so a GUI that asks for the camera during the update
    // gets the stored one instead of starting another search.
    if (const auto gui = Qarn::GUI()) {
        gui->UpdateUICamera();
    }
    return mainCamera;
}

void GameHandler::SetLanguage(int value) {
    if (languageID == value) {
        return;
    }
    // The new ID is stored before the saves and the GUI are told, so whatever they read through
    // Language is already the new language.
    languageID = value;
    if (Qarn::SaveGameMenu()->storeOptionLanguage) {
        Preferences::SetInt("languageID", languageID);
    }
    if (const auto saves = Qarn::SaveGame()) {
        saves->FilesChanged();
    }
    if (const auto gui = Qarn::GUI()) {
        gui->RecreateHUDs();
    }
}

void GameHandler::SetDifficulty(int value) {
    if (difficultyID == value) {
        return;
    }
    // The value is stored before the notification, so listeners that ask for Difficulty see the
    // new one. Setting the same difficulty again notifies nobody.
    difficultyID = value;
    difficultyChangedHandler();
}

void GameHandler::SetTextSpeed(int value) {
    textSpeed = std::max(0, value);
}

void GameHandler::SetRandomBattleChance(float value) {
    // Negative chances become 0, but there is no upper limit here.
    randomBattleChance = value <= 0 ? 0 : value;
}

void GameHandler::SetRandomBattleFactor(float factor, float time) {
    randomBattleFactor = factor;
    // The end is a moment on the game clock. Set at game time 100 for 30 seconds, the factor holds
    // until the clock reaches 130, and a time pause stretches it in real time.
    randomBattleFactorTimestamp = gameTime + time;
}

float GameHandler::RandomBattleFactor() {
    // While the override lasts it replaces the whole calculation, so member bonuses don't count.
    // Both ways work in percent: bonuses of 10 and 5 with a base value of 100 give 115 / 100 =
    // 1.15.
    if (randomBattleFactorTimestamp > gameTime) {
        return randomBattleFactor / 100;
    }
    const auto group = ActiveGroup();
    float bonus = 0;
    for (const auto& member : group->GetBattle()) {
        bonus += member->Status()->GetRandomBattleBonus();
    }
    const auto leader = group->Leader();
    return (bonus + Qarn::BattleSettings()->randomBattleFactor->GetValue(leader, leader)) / 100;
}

void GameHandler::SetArea(int id, bool show) {
    // Entering the current area again does nothing, so its notification isn't repeated until
    // another area has been set in between.
    if (id == areaID) {
        return;
    }
    areaID = id;
    // This must be read before the ID is added below, or a first visit would look like a repeated
    // one.
    const bool visited = visitedAreas.Contains(id);
    const auto settings = Qarn::GameSettings();
    if (show && !(settings->showAreasOnce && visited)) {
        const auto area = Qarn::Areas()->Get(id);
        const bool isNew = !settings->showAreasOnce && !visited;
        Ref<AreaNotificationLayout> layout;
        // An area with its own layout does not fall back to the project's: if the layout chosen
        // from the area is null, no notification appears.
        if (area->ownLayout) {
            layout = isNew && area->useNewAreaNotification ? area->newAreaLayout : area->layout;
        } else {
            layout = isNew && settings->useNewAreaNotification ? settings->newAreaNotificationLayout
                                                               : settings->areaNotificationLayout;
        }
        if (layout) {
            layout->Show(area);
        }
    }
    if (!visited) {
        // The visit is recorded even when show is false, so with showAreasOnce a silent first
        // entry uses up the notification.
        visitedAreas.Add(id);
    }
}

float GameHandler::GetExchangeRate(int currencyID) {
    // An unknown index yields the neutral rate 1, so callers can divide by the result without
    // checking the ID first.
    return exchangeRate.HasIndex(currencyID) ? exchangeRate[currencyID] : 1.0f;
}

void GameHandler::SetExchangeRate(int currencyID, float rate) {
    // The base currency keeps the rate 1.
    if (currencyID >= 1 && currencyID < exchangeRate.Count()) {
        // ExchangeCurrency divides by this rate, so the lower limit keeps a rate set here from
        // being 0 or negative.
        exchangeRate[currencyID] = std::max(0.0001f, rate);
    }
}

// Money goes through the base currency: 100 at rate 2 becomes 50 in the base currency and 150 at
// rate 3. With equal IDs the rates are left out and only the conversion to a whole number remains.
int GameHandler::ExchangeCurrency(int currencyID, float money, int newCurrencyID) {
    // A shop or an event step may name a currency that the project no longer has: it exchanges at the rate 1, as
    // every look-up of a rate does.
    if (currencyID != newCurrencyID) {
        money = money / GetExchangeRate(currencyID) * GetExchangeRate(newCurrencyID);
    }
    return ToInt(money);
}

// Pause and time

void GameHandler::PauseGame(bool pause, bool setPauseTime, bool setFreezePause) {
    const int change = pause ? 1 : -1;
    const int old = pauseGame;
    const int result = old + change;
    if (result < 0) {
        pauseGame = 0;
        if (old > 0) {
            Qarn::Control()->SetBlockControl(-1, true);
        }
    } else {
        pauseGame = result;
        // The control block changes only when the count leaves or reaches 0. Two pauses in a row,
        // 0 to 1 to 2, block once, and the block is lifted when the count returns from 1 to 0.
        if ((old > 0) != (result != 0)) {
            Qarn::Control()->SetBlockControl(pauseGame >= 1 ? 1 : -1, true);
        }
    }
    // The clock and the freeze have counters of their own. A pause made with these flags must be
    // ended with the same flags, or time stays stopped after the game itself goes on.
    if (setPauseTime) {
        pauseTime = std::max(0, pauseTime + change);
    }
    if (setFreezePause) {
        FreezeTime(pause);
    }
}

void GameHandler::PauseTime(bool pause) {
    pauseTime = std::max(0, pauseTime + (pause ? 1 : -1));
}

void GameHandler::FreezeTime(bool freeze) {
    const int old = freezeCount;
    freezeCount = old + (freeze ? 1 : -1);
    if (freezeCount < 0) {
        freezeCount = 0;
        ResetEngineTimeScale();
    } else if (freezeCount > 0) {
        FreezeEngineTime();
    } else {
        ResetEngineTimeScale();
    }
    // Animations are refreshed only when freezing starts or ends, not on nested calls. It happens
    // after the count has changed, because AnimationFactor reads it through TimeScale.
    if ((old > 0) != (freezeCount > 0) && combatantHandler) {
        combatantHandler->UpdateAnimations();
    }
}

// Hours are not padded and may grow past two digits, while minutes and seconds are. 3725 seconds
// leave 125 after one hour, then 5 after two minutes, which gives "1:02:05".
std::string GameHandler::GetTimeString(float seconds) {
    const int hours = ToInt(seconds / 3600);
    const int minutes = ToInt((seconds - hours * 3600.0f) / 60);
    const int rest = ToInt(seconds - hours * 3600.0f - minutes * 60.0f);
    const auto twoDigits = [](int value) { return (value <= 9 ? "0" : "") + std::to_string(value); };
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
}

// Every set is undone by one reset, also a set that changes nothing: a screen opened over another that has set the
// same scale must not bring back the older scale while the first screen is still open.

void GameHandler::SetTimeScale(float value) {
    // From scale 1, setting 0.5 twice stores 1 and then 0.5. The first reset gives 0.5 again and
    // the second gives 1.
    timeScaleStack.Add(timeScale);
    if (timeScale == value) {
        return;
    }
    timeScale = std::max(0.0f, value);
    if (combatantHandler) {
        combatantHandler->UpdateAnimations();
    }
}

void GameHandler::ResetTimeScale() {
    // A reset without a matching set finds the stack empty and leaves the scale as it is.
    if (!timeScaleStack.IsEmpty()) {
        timeScale = timeScaleStack.Last();
        timeScaleStack.RemoveAt(timeScaleStack.Count() - 1);
    }
}

float GameHandler::EngineTimeScale() {
    return Time::Scale();
}

void GameHandler::SetEngineTimeScale(float value) {
    // The engine's scale has its own stack, separate from timeScaleStack, so each set here is
    // paired with ResetEngineTimeScale and not with ResetTimeScale.
    engineTimeScaleStack.Add(Time::Scale());
    Time::SetScale(value);
}

void GameHandler::FreezeEngineTime() {
    // Freezing is counted: only the first freeze remembers the scale, which the last release brings back.
    if (Time::Scale() != 0) {
        engineTimeScaleStack.Add(Time::Scale());
        Time::SetScale(0);
    }
}

void GameHandler::ResetEngineTimeScale() {
    if (!engineTimeScaleStack.IsEmpty()) {
        Time::SetScale(engineTimeScaleStack.Last());
        engineTimeScaleStack.RemoveAt(engineTimeScaleStack.Count() - 1);
    }
}

// The three delta methods differ only in the difficulty factor. With a time scale of 0.5 and a
// factor of 2, a delta of 0.02 stays 0.02; during a freeze it is 0.
float GameHandler::DeltaTime() {
    return Time::Delta() * TimeScale() * Qarn::Difficulties()->GetTimeFactor();
}

float GameHandler::DeltaMovementTime() {
    return Time::Delta() * TimeScale() * Qarn::Difficulties()->GetMovementFactor();
}

float GameHandler::DeltaBattleTime() {
    return Time::Delta() * TimeScale() * Qarn::Difficulties()->GetBattleFactor();
}

float GameHandler::AnimationFactor() {
    return TimeScale() * Qarn::Difficulties()->GetAnimationFactor();
}

// Global object lists

void GameHandler::ChangeGlobalObjects(const std::string& key, const List<Ref<WorldObject>>& objects,
                                      ListChangeType changeType) {
    if (changeType == ListChangeType::Clear) {
        // The test keeps clearing an unknown key from adding an empty list under it.
        if (globalObjects.Contains(key)) {
            globalObjects[key].Clear();
        }
        return;
    }
    // A reference is needed here, so that the changes below land in the stored list.
    List<Ref<WorldObject>>& list = globalObjects[key];
    if (changeType == ListChangeType::Set) {
        // Set empties the list and then adds like the plain case, so Set with no objects leaves an
        // empty list.
        list.Clear();
    }
    for (const auto& object : objects) {
        if (!object) {
            continue;
        }
        // Null objects were skipped above, so none is added. Nothing here looks for an object
        // already in the list before adding it.
        if (changeType == ListChangeType::Remove) {
            list.Remove(object);
        } else {
            list.Add(object);
        }
    }
}

List<Ref<WorldObject>> GameHandler::GetGlobalObjects(const std::string& key) {
    // This form does not filter: entries whose object is gone since they were added are still in
    // the result, unlike in the overload below.
    return globalObjects.Contains(key) ? globalObjects[key] : List<Ref<WorldObject>>();
}

void GameHandler::GetGlobalObjects(const std::string& key, List<Ref<WorldObject>>& list) {
    if (!globalObjects.Contains(key)) {
        return;
    }
    for (const auto& object : globalObjects[key]) {
        if (object) {
            list.Add(object);
        }
    }
}

int GameHandler::GlobalObjectsCount(const std::string& key) {
    // Entries whose object no longer exists are counted too, so this can be more than the
    // filtering GetGlobalObjects appends.
    return globalObjects.Contains(key) ? globalObjects[key].Count() : 0;
}

}  // namespace QarnFramework
