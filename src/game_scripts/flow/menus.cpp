/*
 * Runs the game's menus: a pause menu that freezes time, the main menu's scene, store and quit
 * buttons, and two ways to show an advertisement. The pause menu's state is one flag and one saved
 * time scale, which `ButtonToggleMenu` handles for both opening and closing. Both advertising
 * components take their identifier and test flag from the application's settings when they are
 * constructed and start the service on their first frame; one then shows an advertisement on a
 * timer, the other when it is called.
 */
#include "game_scripts/flow/menus.h"

#include "engine/platform/advertising.h"
#include "engine/platform/platform.h"
#include "engine/platform/touch_controls.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "engine/storage/preferences.h"

namespace GameScripts {

using namespace Engine;

namespace {

/// The keys under which the graphics and audio options are stored. Whether the game is muted stays.
constexpr std::array kOptionKeys = {"graphicsPrefsSaved",
                                    "FPSToggle",
                                    "graphicsSlider",
                                    "antiAliasSlider",
                                    "shadowResolutionSlider",
                                    "textureQualitySlider",
                                    "anisotropicModeSlider",
                                    "anisotropicLevelSlider",
                                    "wantedResolutionX",
                                    "wantedResolutionY",
                                    "windowedModeToggle",
                                    "vSyncToggle",
                                    "audioPrefsSaved",
                                    "mainVolumeF",
                                    "fxVolumeF",
                                    "musicVolumeF"};

/// The advertising service knows the game by the identifier in its settings, which may ask for test advertisements.
std::string AdvertisingGameID() {
    return Application::Setting("advertising.gameID");
}

// The comparison is exact: "True" or "1" in the settings counts as off.
bool AdvertisingTestMode() {
    return Application::Setting("advertising.testMode") == "true";
}

}  // namespace

QARN_CLASS(GameMenuController, Engine::Component) {
    QARN_STORED(menuCanvasObj);
    QARN_METHODS(ButtonToggleMenu, DeletePreferenceStore, ButtonQuitGame);
    QARN_MEANS(menuCanvasObj,
               "The menu shown, with the game's time stopped, when Escape is pressed or `ButtonToggleMenu` is "
               "called; calling it again restarts the time but leaves hiding the menu to the menu's own controls.");
}

// The menu has to outlive `Scenes::Load`, so that Escape still opens it in the scene loaded next.
void GameMenuController::OnFirstFrame() {
    Object()->KeepAcrossLoads();
}

// Escape is ignored while the menu is open; a second press would otherwise restart time behind a
// menu that is still shown.
void GameMenuController::OnFrame() {
    if (TouchControls::KeyPressed(KeyCode::Escape) && !menuOpen) {
        ButtonToggleMenu();
    }
}

void GameMenuController::ButtonToggleMenu() {
    if (menuOpen) {
        Time::SetScale(previousTimescale);
        menuOpen = false;
        return;
    }
    // The scale is saved before it is set to 0; in the other order, resuming would restore 0 and
    // the game would stay frozen. A game running at 0.5 goes to 0 and comes back to 0.5.
    previousTimescale = Time::Scale();
    Time::SetScale(0);
    menuCanvasObj->SetActive(true);
    menuOpen = true;
}

// The options screens skip loading once `graphicsPrefsSaved` and `audioPrefsSaved` are gone,
// whatever the other keys hold. Graphics options kept in `QualitySettings.ini` are not touched.
void GameMenuController::DeletePreferenceStore() {
    for (const char* key : kOptionKeys) {
        Preferences::DeleteKey(key);
    }
}

void GameMenuController::ButtonQuitGame() {
    Platform::Quit();
}

QARN_CLASS(MenuManager, Engine::Component) {
    QARN_STORED(index, index1, index2);
    QARN_METHODS(Level1, Level2, Level3, MoreGames, Quits);
    QARN_MEANS(index, "The scene that a control calling `Level1` loads.");
    QARN_MEANS(index1, "The scene that a control calling `Level2` loads.");
    QARN_MEANS(index2, "The scene that a control calling `Level3` loads.");
}

void MenuManager::Level1() {
    Scenes::Load(index);
}

void MenuManager::Level2() {
    Scenes::Load(index1);
}

void MenuManager::Level3() {
    Scenes::Load(index2);
}

void MenuManager::MoreGames() {
    Platform::OpenWebAddress(Application::Setting("store.address"));
}

void MenuManager::Quits() {
    Platform::Quit();
}

QARN_CLASS(Quit, Engine::Component) {
    QARN_METHODS(QuitGame);
}

void Quit::QuitGame() {
    Platform::Quit();
    LogInfo("Quit!");
}

QARN_CLASS(TriggerAD, Engine::Component) {}

TriggerAD::TriggerAD() : gameId(AdvertisingGameID()), testMode(AdvertisingTestMode()) {}

void TriggerAD::OnFirstFrame() {
    Advertising::Service().Initialize(gameId, testMode);
    StartRoutine(TriggerINTER());
}

// The wait counts game time, so it stands still while the pause menu holds the time scale at 0.
Routine TriggerAD::TriggerINTER() {
    co_await Seconds(2);
    Advertising::Service().Show();
}

QARN_CLASS(Intercalat, Engine::Component) {
    QARN_METHODS(ShowAd);
}

Intercalat::Intercalat() : gameId(AdvertisingGameID()), testMode(AdvertisingTestMode()) {}

void Intercalat::OnFirstFrame() {
    Advertising::Service().Initialize(gameId, testMode);
}

void Intercalat::ShowAd() {
    Advertising::Service().Show();
}

}  // namespace GameScripts
