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

bool IsPlayer(Ref<Collider> other) {
    return other->Object()->HasTag("Player");
}

}  // namespace

QARN_CLASS(Dead, Engine::Component) {}

void Dead::OnFirstFrame() {
    StartRoutine(ResetScene());
}

Routine Dead::ResetScene() {
    co_await Seconds(0);
    Scenes::Load(Scenes::Active().index);
}

QARN_CLASS(DeathScreen, Engine::Component) {}

void DeathScreen::OnFirstFrame() {
    StartRoutine(RestartSceness());
}

Routine DeathScreen::RestartSceness() {
    co_await Seconds(5);
    Platform::Quit();
}

QARN_CLASS(ExitDoor, Engine::Component) {
    QARN_STORED(loading1, scene);
}

void ExitDoor::OnTriggerEnter(Ref<Collider> other) {
    if (IsPlayer(other)) {
        loading1->SetActive(true);
        Scenes::Load(scene);
    }
}

QARN_CLASS(RestartScene, Engine::Component) {
    QARN_STORED(src, indexer);
}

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
}

void StaticTranstition::OnFirstFrame() {
    StartRoutine(Statics());
}

Routine StaticTranstition::Statics() {
    co_await Seconds(timer);
    Scenes::Load("MainMenu");
}

QARN_CLASS(TransitionMgr, Engine::Component) {
    QARN_STORED(Static1, Static2, component1, component2);
}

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
}

void changesceneonclick::GoToMenu() {
    Scenes::Load(scene);
}

QARN_CLASS(UIKeys, Engine::Component) {
    QARN_STORED(sunlight, probes);
}

void UIKeys::OnFrame() {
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

void UIKeys::SwitchSunlight() {
    sunlight->SetEnabled(!sunlight->IsEnabled());
    for (auto probe : probes) {
        if (probe) {
            probe->Render();
        }
    }
}

}  // namespace GameScripts
