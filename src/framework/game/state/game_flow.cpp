/*
 * Takes the game from one state to the next: a new game, the arrival in a loaded scene, game over
 * and the way back to the main menu. Scene changes are handed to a SceneChanger, and the work goes
 * on in SceneLoaded when a scene has arrived. Three flags tie the steps together: `gameRunning`
 * tells whether a game is played, `loadingMainMenuScene` announces the main menu's scene, and
 * `checkingScene` lets only one SceneCheck run at a time.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_group.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/plugins.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/dialogues/game_over_choice.h"
#include "framework/menu/dialogues/main_menu_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/global_events_settings.h"

namespace QarnFramework {
namespace {

/// A scene changer on an object of its own, which carries out one change and is gone with it.
Ref<SceneChanger> NewSceneChanger(const std::string& objectName) {
    return Make<WorldObject>(objectName)->AddComponent<SceneChanger>();
}

}  // namespace

// The order matters: what the last game left is cleared before the start group joins the active
// group, and `gameRunning` is set before any scene is handled, because SceneLoaded and
// SceneNameLoaded skip part of their work without it. Listeners of `newGameHandler` are called
// when group and plugins are ready, but before the new scene is there.
void GameHandler::NewGame(bool loadScene) {
    Qarn::SaveGame()->Clear();
    Qarn::Statistic()->Clear();
    const auto mainMenu = Qarn::MainMenu();
    if (mainMenu->newGameStopMusic) {
        Qarn::Audio()->StopMusic();
    }
    Clear(/*initVariables=*/false);
    if (mainMenu->setStartGroup) {
        Qarn::CombatantGroups()->Get(mainMenu->startGroupID)->Join(ActiveGroup(), false, Vector3());
    }

    Qarn::Plugins()->OnNewGame();
    gameRunning = true;
    Qarn::BattleCamera()->SetToggleStartState();
    SetBattleGroupSizes();
    newGameHandler();

    // Without a scene change, the steps that follow a load are done here by hand for the scene
    // that is already open. Otherwise the changer takes over, and this method returns without
    // calling the start event itself.
    if (!loadScene || mainMenu->newGameScene.empty()) {
        Qarn::GlobalEvents()->InitGlobalEvents();
        // Held up around this call, so that no check for the main menu's scene starts here.
        checkingScene = true;
        // If the game starts from within the main menu's scene, a check would find that scene
        // active, set `gameRunning` back to false and could open the menu over the new game.
        SceneLoaded();
        checkingScene = false;
        LoadAllActiveScenes();
        CallStartEvent();
        return;
    }
    const auto changer = NewSceneChanger("_NewGameSceneChanger");
    changer->waitFaidIn = true;
    changer->NewGameScene();
    changer->StartEvent(nullptr);
}

void GameHandler::CallStartEvent() {
    // The start event is optional; with none set, nothing is started.
    if (const auto event = Qarn::MainMenu()->startEvent->Get()) {
        Qarn::GameEventTicker()->StartEvent(event, nullptr, nullptr, nullptr, /*inPause=*/false);
    }
}

// Replaces or drops what referred to the scene before: the camera, the global objects, the group's
// targets, combatants and interactions. The interface and the controls are tested first, as a
// scene can load before they exist. The camera is looked up at the start because the camera
// control further down is added to its object.
void GameHandler::SceneLoaded() {
    mainCamera = FindMainCamera();
    if (const auto gui = Qarn::GUI()) {
        gui->ClearCursor();
    }
    if (const auto control = Qarn::Control()) {
        control->SceneLoaded();
    }

    globalObjects.Clear();
    ActiveGroup()->ClearTargets();
    combatantHandler->Clear(/*clearLocked=*/false);
    interactionHandler->Clear();
    sceneHandler->MarkNavigationMarkerRecalculation();

    if (gameRunning) {
        if (Qarn::GameSettings()->closeAreaNotificationSceneChange) {
            Qarn::GUI()->CloseNotifications("area");
        }
        if (mainCamera) {
            Qarn::GameControls()->cameraControl->AddCameraControl(mainCamera->Object());
        }
    }
    // The flag stays set while a check waits. With a wait of 2 seconds, another load within that
    // time starts no second check, and so the menu is not shown twice.
    if (!checkingScene) {
        checkingScene = true;
        Qarn::StartRoutine(SceneCheck());
    }
}

Routine GameHandler::SceneCheck() {
    const auto mainMenu = Qarn::MainMenu();
    // Either sign is enough to go on: the announcement by LoadMainMenuScene, or the active scene's
    // name, as when the program starts in that scene. Each way out of this routine has to reset
    // `checkingScene`, or no later load would be checked.
    if (!loadingMainMenuScene && Scenes::Active().name != mainMenu->mainMenuScene) {
        checkingScene = false;
        co_return;
    }
    // The announcement counts for one load only; left set, it would make the next scene pass for
    // the main menu's and stop the game there.
    loadingMainMenuScene = false;
    gameRunning = false;
    if (mainMenu->autoCall) {
        if (mainMenu->waitTime > 0) {
            co_await Seconds(mainMenu->waitTime);
        } else {
            // Even without a wait time the menu opens a frame later, not in the midst of the load
            // that started this check.
            co_await NextFrame();
        }
        mainMenu->menu->Show();
    }
    checkingScene = false;
}

void GameHandler::ObjectsLeaving(bool starting) {
    if (combatantHandler) {
        combatantHandler->GatherRemovals(starting);
    }
}

void GameHandler::SceneNameLoaded(const std::string& sceneName) {
    if (gameRunning) {
        sceneHandler->SceneLoaded(sceneName);
    }
}

void GameHandler::LoadAllActiveScenes() {
    // The engine keeps its single active scene by name; scenes added to it carry no list of their own.
    const std::string& active = Scenes::Active().name;
    // An empty name means that there is no scene to report.
    if (!active.empty()) {
        SceneNameLoaded(active);
    }
}

void GameHandler::StoreScene(SceneLoadMode loadSceneMode, bool loadAsync) {
    // Notes where to return to. A leader with an object in the scene turns the target into a
    // position with the rotation about y alone: at (3, 0, 5) and turned by 90, it stores that
    // point and 90. With no leader or no object, the target keeps the form it was made with.
    storedScene = Make<SceneTarget>(Scenes::Active().name, -1);
    storedScene->loadSceneMode = loadSceneMode;
    storedScene->loadAsync = loadAsync;
    const auto leader = ActiveGroup()->FieldLeader();
    if (!leader) {
        return;
    }
    if (const auto object = leader->Object()->WorldObject()) {
        storedScene->type = SceneTargetType::Position;
        storedScene->position = object->GetTransform()->Position();
        storedScene->yRot = object->GetTransform()->EulerAngles().y;
    }
}

// Game over

void GameHandler::GameOver() {
    // Everything open is closed before the game-over scene is asked for, so that no menu or shop
    // stays over it.
    if (const auto menus = Qarn::Menu()) {
        menus->CloseAllMenus(/*clear=*/true);
        menus->CloseAllShops();
    }
    // A found item or an item box may be open, as when a battle was lost beside a chest: it gives to the leader, who
    // is gone once the game-over choice leads to the title menu.
    if (const auto inventory = Qarn::InventorySettings()) {
        inventory->itemCollection->Close(/*accept=*/false);
        inventory->itemBoxCollection->Close();
    }
    Qarn::GameSettings()->gameOver->LoadScene();
}

// Does nothing unless `fieldAuto` is on. Then either the group as a whole decides or the leader
// alone: with a dead leader and two living members, the game ends only when `autoGroupDead` is
// off. A group without a leader is not over by the second rule.
void GameHandler::CheckGameOver() {
    const auto gameOver = Qarn::GameSettings()->gameOver;
    if (!gameOver->fieldAuto) {
        return;
    }
    const auto group = ActiveGroup();
    bool over = false;
    if (gameOver->autoGroupDead) {
        over = group->AllDeadBattle();
    } else if (const auto leader = group->Leader()) {
        over = leader->Status()->IsDead();
    }
    if (over) {
        GameOver();
    }
}

void GameHandler::CallGameOverChoice() {
    // Returns at once; the choice follows from the routine after the wait.
    Qarn::StartRoutine(ShowGameOverChoice(Qarn::GameSettings()->gameOver->waitTime));
}

Routine GameHandler::ShowGameOverChoice(float waitTime) {
    co_await Seconds(waitTime);
    const auto gameOver = Qarn::GameSettings()->gameOver;
    // The choice comes before the main menu: `loadMainMenuScene` is looked at only when no choice
    // is shown. With both off, nothing follows.
    if (gameOver->showChoice) {
        gameOver->Show();
    } else if (gameOver->loadMainMenuScene) {
        LoadMainMenuScene();
    }
}

void GameHandler::LoadMainMenuScene() {
    // The state is cleared before the listeners of `exitGameHandler` are called, so they can no
    // longer read the game that was left.
    Qarn::Clear(/*control=*/true, /*initVariables=*/true);
    exitGameHandler();
    const auto mainMenu = Qarn::MainMenu();
    if (mainMenu->mainMenuScene.empty()) {
        // With no scene of its own to go to, the main menu opens where the game was left, rather than leave the
        // player before a stopped game with nothing to choose.
        gameRunning = false;
        mainMenu->menu->Show();
        return;
    }
    // Must be set before the changer starts, as SceneCheck reads it once the scene has loaded and
    // then stops the game and, with `autoCall`, shows the menu.
    loadingMainMenuScene = true;
    const auto changer = NewSceneChanger("");
    const auto target = Make<SceneTarget>(mainMenu->mainMenuScene, -1);
    target->loadSceneMode = mainMenu->mainMenuLoadSceneMode;
    target->loadAsync = mainMenu->mainMenuLoadAsync;
    changer->target = {target};
    changer->useFadeOut = mainMenu->mmUseFadeOut;
    changer->fadeOut = mainMenu->mmFadeOut;
    changer->useFadeIn = mainMenu->mmUseFadeIn;
    changer->fadeIn = mainMenu->mmFadeIn;
    changer->StartEvent(nullptr);
}

}  // namespace QarnFramework
