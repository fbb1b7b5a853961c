/*
 * Moves the player between scenes with small, independent components. A trigger, a first frame, a
 * key or a button sets each of them off, and the delayed ones start a routine that waits in game
 * time before it acts. The components meet in one place: `TransitionMgr` switches on two
 * `StaticTranstition` components, whose waits begin only then.
 */
#include "game_scripts/flow/scene_flow.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/platform/touch_controls.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"

namespace GameScripts {

using namespace Engine;

namespace {

// The tag is looked for on the collider's own object, so an untagged child of a tagged player does
// not count.
bool IsPlayer(Ref<Collider> other) {
    return other->Object()->HasTag("Player");
}

}  // namespace

QARN_CLASS(Dead, Engine::Component) {}

void Dead::OnFirstFrame() {
    StartRoutine(ResetScene());
}

Routine Dead::ResetScene() {
    // Even a wait of zero suspends the routine, which puts the load in the next frame instead of
    // inside the first-frame call.
    co_await Seconds(0);
    // Loading by the active scene's index lets the component work in whichever scene holds it.
    Scenes::Load(Scenes::Active().index);
}

QARN_CLASS(DeathScreen, Engine::Component) {}

void DeathScreen::OnFirstFrame() {
    StartRoutine(RestartSceness());
}

Routine DeathScreen::RestartSceness() {
    // With the time scale at 0 these seconds do not pass, and the game does not quit until time
    // runs again.
    co_await Seconds(5);
    Platform::Quit();
}

QARN_CLASS(ExitDoor, Engine::Component) {
    QARN_STORED(loading1, scene);
    QARN_MEANS(loading1, "The object shown, as a loading screen, when an object tagged \"Player\" enters the trigger.");
    QARN_MEANS(scene, "The scene loaded in place of this one when an object tagged \"Player\" enters the trigger.");
}

void ExitDoor::OnTriggerEnter(Ref<Collider> other) {
    if (IsPlayer(other)) {
        // The loading object is switched on before the load is asked for, so that it is already
        // active when the scene change begins.
        loading1->SetActive(true);
        Scenes::Load(scene);
    }
}

QARN_CLASS(RestartScene, Engine::Component) {
    QARN_STORED(src, indexer);
    QARN_MEANS(src, "The sound source played when an object tagged \"Player\" enters the trigger.");
    QARN_MEANS(indexer, "The scene loaded a second after an object tagged \"Player\" enters the trigger.");
}

// Nothing remembers an earlier entry: walking in twice within the second starts two routines,
// plays the sound twice and asks for the scene twice.
void RestartScene::OnTriggerEnter(Ref<Collider> other) {
    if (IsPlayer(other)) {
        StartRoutine(RestartScenes());
        src->Play();
        LogInfo("entered");
    }
}

Routine RestartScene::RestartScenes() {
    co_await Seconds(1);
    Scenes::Load(indexer);
    LogInfo("changed");
}

QARN_CLASS(StaticTranstition, Engine::Component) {
    QARN_STORED(timer);
    QARN_MEANS(timer, "The seconds after the component starts working before the scene \"MainMenu\" is loaded.");
}

// The wait starts with the component's first frame. One that is disabled in the scene therefore
// counts nothing until `TransitionMgr` enables it.
void StaticTranstition::OnFirstFrame() {
    StartRoutine(Statics());
}

Routine StaticTranstition::Statics() {
    co_await Seconds(timer);
    Scenes::Load("MainMenu");
}

QARN_CLASS(TransitionMgr, Engine::Component) {
    QARN_STORED(Static1, Static2, component1, component2);
    QARN_MEANS(Static1, "When this object is shown, `component1` and `component2` are switched on.");
    QARN_MEANS(Static2, "When this object is shown, `component1` and `component2` are switched on.");
    QARN_MEANS(component1, "A timed change to the main menu, switched on once `Static1` or `Static2` shows.");
    QARN_MEANS(component2, "A second timed change to the main menu, switched on with `component1`.");
}

// The check has no latch and enables both components again in each frame that a screen is shown.
// That does not restart their waits, which begin on the first frame only. An unset screen is
// skipped, and one under an inactive parent does not count as shown.
void TransitionMgr::OnFrame() {
    for (const auto& shown : {Static1, Static2}) {
        if (shown && shown->IsActiveInHierarchy()) {
            component1->SetEnabled(true);
            component2->SetEnabled(true);
        }
    }
}

QARN_CLASS(WakeUp, Engine::Component) {
    QARN_STORED(wakeUp, timer);
    QARN_MEANS(wakeUp, "The object shown `timer` seconds after the scene starts.");
    QARN_MEANS(timer, "The seconds after the scene starts before `wakeUp` is shown.");
}

void WakeUp::OnFirstFrame() {
    StartRoutine(timeris());
}

Routine WakeUp::timeris() {
    co_await Seconds(timer);
    wakeUp->SetActive(true);
}

QARN_CLASS(changesceneonclick, Engine::Component) {
    QARN_STORED(scene);
    QARN_METHODS(GoToMenu);
    QARN_MEANS(scene, "The scene loaded when a control calls the component's `GoToMenu`.");
}

void changesceneonclick::GoToMenu() {
    Scenes::Load(scene);
}

QARN_CLASS(UIKeys, Engine::Component) {
    QARN_STORED(sunlight, probes);
    QARN_MEANS(sunlight, "The light that the F key switches on and off.");
    QARN_MEANS(probes, "The reflection probes drawn again each time F switches `sunlight`, so reflections match it.");
}

void UIKeys::OnFrame() {
    // The light is tested here because `SwitchSunlight` uses it without a check.
    if (TouchControls::KeyPressed(KeyCode::F) && sunlight) {
        SwitchSunlight();
    }
    if (TouchControls::KeyPressed(KeyCode::Digit1)) {
        Scenes::Load("scene_day");
    }
    if (TouchControls::KeyPressed(KeyCode::Digit2)) {
        Scenes::Load("scene_night");
    }
    if (TouchControls::KeyHeld(KeyCode::Escape)) {
        Platform::Quit();
    }
}

// The light changes before the probes render; the other way round they would capture the lighting
// from before the switch. Empty entries in the list are passed over.
void UIKeys::SwitchSunlight() {
    sunlight->SetEnabled(!sunlight->IsEnabled());
    for (auto probe : probes) {
        if (probe) {
            probe->Render();
        }
    }
}

}  // namespace GameScripts
