/*
 * Loads the project and initializes the framework from it, then takes at most one follow-up
 * action. OnWake gets the asset directly, from a bundle at once, or from a bundle over time, and
 * all three ways end in LoadProject. That initializes first and only then reaches for the game or
 * the main menu, which CallMainMenu shows after an optional delay.
 */
#include "framework/core/startup/game_starter.h"

#include "engine/platform/platform.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/project_bundle_loader.h"
#include "framework/game/state/game_handler.h"
#include "framework/menu/dialogues/main_menu_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"

namespace QarnFramework {

QARN_CLASS(GameStarter, Component) {
    QARN_STORED(useAssetBundle, project, assetBundle, loadMainMenuScene, callMainMenu, callAfter, startGame);
    QARN_MEANS(useAssetBundle, "Takes the project from `assetBundle` in place of `project`.");
    QARN_MEANS(project,
               "The game's project asset, which names every settings file; it is loaded as the scene "
               "wakes, once per run.");
    QARN_MEANS(assetBundle, "The bundle and the path in it of the project, with `useAssetBundle`.");
    QARN_MEANS(loadMainMenuScene,
               "After loading, goes to the main menu's scene; it comes before `callMainMenu` "
               "and `startGame`.");
    QARN_MEANS(callMainMenu,
               "After loading, shows the main menu in this scene, `callAfter` seconds later; it "
               "comes before `startGame`.");
    QARN_MEANS(callAfter, "The seconds `callMainMenu` waits.");
    QARN_MEANS(startGame, "After loading, starts a new game in this scene at once.");
}

void GameStarter::OnWake() {
    // A starter that wakes once the framework is up leaves the running project alone.
    if (Qarn::Initialized()) {
        return;
    }
    if (!useAssetBundle) {
        LoadProject(project);
    } else if (!assetBundle->loadAsync) {
        LoadProject(assetBundle->GetProjectAsset());
    } else {
        // OnWake returns before the project is there; LoadProject is handed on as the callback
        // that receives the asset.
        StartRoutine(assetBundle->GetProjectAssetAsync(QARN_BIND(this, LoadProject)));
    }
}

void GameStarter::LoadProject(Ref<QarnProjectAsset> asset) {
    // Checked again because a load over several frames may end after something else has
    // initialized the framework; this late asset is then dropped.
    if (Qarn::Initialized()) {
        return;
    }
    if (!asset) {
        // Without its project the game has nothing to play, and each of its components would complain every frame.
        LogError("Qarn Project Asset not found! " +
                 (useAssetBundle ? assetBundle->Failure()
                                 : "The game starter of \"" + Object()->Name() + "\" names no project."));
        // Returning here keeps a null asset from reaching Initialize.
        Engine::Platform::QuitAfterFailure();
        return;
    }
    Qarn::Initialize(asset);
    // If a game is already running after the start-up, none of the follow-up actions below may
    // replace it.
    if (Qarn::Game()->Running()) {
        return;
    }
    // The order is the precedence: with `callMainMenu` and `startGame` both set, only the menu is
    // called. With none set, the scene simply goes on.
    if (loadMainMenuScene) {
        Qarn::Game()->LoadMainMenuScene();
    } else if (callMainMenu) {
        StartRoutine(CallMainMenu());
    } else if (startGame) {
        Qarn::Game()->NewGame(/*loadScene=*/false);
    }
}

Routine GameStarter::CallMainMenu() {
    // A delay of 0 or below skips the wait.
    if (callAfter > 0) {
        co_await Seconds(callAfter);
    }
    Qarn::MainMenu()->menu->Show();
}

float GameStarter::AsyncProgress() {
    // Stays 0 for a project named directly or a bundle loaded at once, even after loading, so a 0
    // does not mean that a load is still under way.
    return useAssetBundle && assetBundle->loadAsync ? assetBundle->Progress() : 0;
}

}  // namespace QarnFramework
