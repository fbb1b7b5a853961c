/*
 * Checks what starts a scene load, a pause, a quit, a store page or an advertisement, and in which
 * frame or after how much time it happens. Scene tests read a list of loaded names that a handler
 * fills, while the menu tests read the time scale, the stored preferences and the calls the
 * platform recorded. Trigger handlers are called directly; the delayed effects follow as the test
 * steps frames.
 */
#include "game_scripts/flow/scene_flow.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/advertising.h"
#include "engine/platform/platform.h"
#include "engine/render/light.h"
#include "engine/runtime/application.h"
#include "engine/scene/world_object.h"
#include "engine/storage/preferences.h"
#include "game_scripts/flow/menus.h"
#include "support/engine_test.h"

namespace GameScripts {
namespace {

using namespace Engine;

/// Two scenes, "a" and "b", that count how often each has been loaded.
class SceneFlowTest : public EngineTest {
protected:
    SceneFlowTest() {
        for (const std::string name : {"a", "b", "MainMenu", "scene_day", "scene_night"}) {
            Scenes::Define(name);
        }
        // The handler captures nothing and can reach the list only because that is static.
        Scenes::Loaded() += [](const SceneInfo& scene, SceneLoadMode) { loads.Add(scene.name); };
        Scenes::LoadNow("a");
        // Drops the load of "a" made just above, together with any names left by an earlier test,
        // since the list outlives each fixture.
        loads.Clear();
    }

    static inline List<std::string> loads;
};

TEST_F(SceneFlowTest, DeadReloadsTheSceneInTheFrameAfterItStarts) {
    Spawn<Dead>();
    Step();
    // The first frame only starts the component; a load already here would be a frame too early.
    EXPECT_TRUE(loads.IsEmpty());
    Step(2);
    EXPECT_EQ(loads, List<std::string>({"a"}));
}

TEST_F(SceneFlowTest, TheDeathScreenQuitsAfterFiveSecondsOfGameTime) {
    Spawn<DeathScreen>();
    Time::SetScale(0);
    // Ten seconds of frames with the time scale at 0 must add nothing to the wait. After that 4.9
    // seconds are still too short, and 0.2 more pass the five.
    StepSeconds(10);
    EXPECT_FALSE(Platform::QuitRequested());
    Time::SetScale(1);
    StepSeconds(4.9f);
    EXPECT_FALSE(Platform::QuitRequested());
    StepSeconds(0.2f);
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST_F(SceneFlowTest, EachEntryIntoARestartVolumeLoadsItsSceneOnce) {
    const auto player = NewObject("Player");
    player->SetTag("Player");
    const auto collider = player->AddComponent<SphereCollider>();
    const auto restart = Spawn<RestartScene>();
    restart->src = restart->Object()->AddComponent<AudioSource>();
    restart->indexer = "b";
    restart->OnTriggerEnter(collider);
    StepSeconds(0.5f);
    restart->OnTriggerEnter(collider);
    // The first entry is now 1.1 seconds old and the second 0.6. One load in the list shows that
    // entering again did not add another.
    StepSeconds(0.6f);
    EXPECT_EQ(loads, List<std::string>({"b"}));
    EXPECT_TRUE(TestLog::TakeInfos().Contains("entered"));
}

TEST_F(SceneFlowTest, AnExitDoorIgnoresAllButThePlayer) {
    const auto door = Spawn<ExitDoor>();
    door->loading1 = NewObject("Loading");
    // Hidden at first, so that its appearance below can be put down to the door.
    door->loading1->SetActive(false);
    door->scene = "b";
    const auto visitor = NewObject("Visitor")->AddComponent<SphereCollider>();
    door->OnTriggerEnter(visitor);
    Step();
    EXPECT_TRUE(loads.IsEmpty());
    visitor->Object()->SetTag("Player");
    door->OnTriggerEnter(visitor);
    // The loading object shows at once, before the next frame brings the scene load.
    EXPECT_TRUE(door->loading1->IsActiveSelf());
    Step();
    EXPECT_EQ(loads, List<std::string>({"b"}));
}

TEST_F(SceneFlowTest, TestKeysWorkWithoutASun) {
    Spawn<UIKeys>();
    // Both keys go down together: the sun key has no light to switch, and that must not keep the
    // scene key from working.
    Input::Press(KeyCode::F);
    Input::Press(KeyCode::Digit2);
    Step(2);
    EXPECT_EQ(loads, List<std::string>({"scene_night"}));
}

TEST_F(SceneFlowTest, TheSunKeySwitchesTheLight) {
    const auto keys = Spawn<UIKeys>();
    keys->sunlight = NewObject("Sun")->AddComponent<Light>();
    Input::Press(KeyCode::F);
    Step(2);
    EXPECT_FALSE(keys->sunlight->IsEnabled());
}

/// The pause menu, with a canvas that starts hidden.
class PauseMenuTest : public EngineTest {
protected:
    // The canvas is assigned and hidden before the step that starts the menu.
    PauseMenuTest() {
        menu->menuCanvasObj = NewObject("Canvas");
        menu->menuCanvasObj->SetActive(false);
        Step();
    }

    Ref<GameMenuController> menu = Spawn<GameMenuController>();
};

TEST_F(PauseMenuTest, EscapeStopsTimeAndOnlyTheButtonGivesBackTheScaleInForce) {
    EXPECT_TRUE(menu->Object()->IsKeptAcrossLoads());
    // A scale other than 1 tells restoring the earlier value from merely setting time back to
    // normal.
    Time::SetScale(0.5f);
    Input::Press(KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(menu->IsMenuOpen() && menu->menuCanvasObj->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);

    Input::Release(KeyCode::Escape);
    // A second, separate press of Escape must leave the menu open.
    Input::Press(KeyCode::Escape);
    Step(3);
    EXPECT_TRUE(menu->IsMenuOpen());
    menu->ButtonToggleMenu();
    EXPECT_FALSE(menu->IsMenuOpen());
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The button closes the menu and restores time but leaves the canvas object active.
    EXPECT_TRUE(menu->menuCanvasObj->IsActiveSelf());
}

TEST_F(PauseMenuTest, ForgettingTheOptionsKeepsTheMute) {
    // Covers the saved mark, a slider and a volume, which must go, and the mute, which must stay.
    for (const std::string key : {"graphicsPrefsSaved", "antiAliasSlider", "musicVolumeF", "mutedI"}) {
        Preferences::SetInt(key, 1);
    }
    menu->DeletePreferenceStore();
    EXPECT_FALSE(Preferences::HasKey("graphicsPrefsSaved") || Preferences::HasKey("antiAliasSlider") ||
                 Preferences::HasKey("musicVolumeF"));
    EXPECT_TRUE(Preferences::HasKey("mutedI"));
}

TEST_F(PauseMenuTest, TheStoreButtonOpensTheAddressOfTheSettings) {
    // The address has to be set before the button is used, for the menu takes it from the
    // settings.
    Application::SetSetting("store.address", "https://example.org/games");
    Spawn<MenuManager>()->MoreGames();
    EXPECT_EQ(Platform::OpenedAddresses(), List<std::string>({"https://example.org/games"}));
}

TEST_F(PauseMenuTest, AdvertisementsStartWithTheGameIdentifierAndShowTwoSecondsLater) {
    Application::SetSetting("advertising.gameID", "4242");
    Spawn<TriggerAD>();
    Step();
    using Call = RecordedAdvertising::Call;
    // The first frame makes one call, with the identifier from the settings; showing comes only
    // after two more seconds, which the 2.1 below just pass.
    EXPECT_EQ(Advertising::Calls(), List<Call>({{Call::Kind::Initialize, "4242", false}}));
    StepSeconds(2.1f);
    EXPECT_EQ(Advertising::Calls().Count(), 2);
    EXPECT_EQ(Advertising::Calls().Last().kind, Call::Kind::Show);
}

}  // namespace
}  // namespace GameScripts
