#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

/// The scripts of the concrete game that lead the player from scene to scene.
namespace GameScripts {

/// Reloads the active scene in the frame after it starts.
class Dead : public Engine::Component {
    QARN_DECLARE(Dead);

public:
    void OnFirstFrame() override;

private:
    Routine ResetScene();
};

/// Quits the game five seconds of game time after it starts.
class DeathScreen : public Engine::Component {
    QARN_DECLARE(DeathScreen);

public:
    void OnFirstFrame() override;

private:
    Routine RestartSceness();
};

/// Shows the loading object and loads the next scene when the player walks in.
class ExitDoor : public Engine::Component {
    QARN_DECLARE(ExitDoor);

public:
    Ref<Engine::WorldObject> loading1;
    std::string scene;

    void OnTriggerEnter(Ref<Engine::Collider> other) override;
};

/// Plays a sound when the player walks in, and loads a scene a second later; each entry loads it once.
class RestartScene : public Engine::Component {
    QARN_DECLARE(RestartScene);

public:
    Ref<Engine::AudioSource> src;
    std::string indexer;

    void OnTriggerEnter(Ref<Engine::Collider> other) override;

private:
    Routine RestartScenes();
};

/// Goes back to the main menu a while after it is first enabled.
class StaticTranstition : public Engine::Component {
    QARN_DECLARE(StaticTranstition);

public:
    float timer = 0;

    void OnFirstFrame() override;

private:
    Routine Statics();
};

/// Starts both transitions as soon as one of the two static screens shows.
class TransitionMgr : public Engine::Component {
    QARN_DECLARE(TransitionMgr);

public:
    Ref<Engine::WorldObject> Static1;
    Ref<Engine::WorldObject> Static2;
    Ref<StaticTranstition> component1;
    Ref<StaticTranstition> component2;

    void OnFrame() override;
};

/// Shows an object a while after it starts.
class WakeUp : public Engine::Component {
    QARN_DECLARE(WakeUp);

public:
    Ref<Engine::WorldObject> wakeUp;
    float timer = 0;

    void OnFirstFrame() override;

private:
    Routine timeris();
};

/// A button's way to another scene.
class changesceneonclick : public Engine::Component {
    QARN_DECLARE(changesceneonclick);

public:
    std::string scene;

    void GoToMenu();
};

/// Keys for trying the scenes out: F switches the sun, 1 and 2 load the day and night scenes, Escape quits.
class UIKeys : public Engine::Component {
    QARN_DECLARE(UIKeys);

public:
    Ref<Engine::Light> sunlight;
    List<Ref<Engine::ReflectionProbe>> probes;

    void OnFrame() override;

private:
    void SwitchSunlight();
};

}  // namespace GameScripts
