#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

/// The few scripts of examples/engine-tour, a scene that uses every service of the engine and none of the framework.
namespace GameScripts::Tour {

/// Walks its character controller by the axes "Horizontal" and "Vertical".
class Walker : public Engine::Component {
    QARN_DECLARE(Walker);

public:
    float speed = 4;

    void OnFrame() override;
};

/// Sounds and sparkles when the player enters its trigger.
class Chime : public Engine::Component {
    QARN_DECLARE(Chime);

public:
    Ref<Engine::AudioSource> sound;
    Ref<Engine::ParticleSystem> sparks;
    Ref<Engine::TextWidget> caption;

    void OnTriggerEnter(Ref<Engine::Collider> other) override;
};

/// Sends its navigation agent to a goal, and draws the way that it has come.
class Courier : public Engine::Component {
    QARN_DECLARE(Courier);

public:
    Ref<Engine::Transform> goal;
    Ref<Engine::LineRenderer> trail;

    void OnFirstFrame() override;
    void OnFrameEnd() override;
};

/// An immediate-mode panel that shows where some objects are, with a button that throws a body into the air. The key
/// T throws it as the button does, and R reports as the scene's Report button does, so that the keys alone reach both.
class Panel : public Engine::Component {
    QARN_DECLARE(Panel);

public:
    List<Ref<Engine::Transform>> watched;
    Ref<Engine::Rigidbody> body;

    /// Logs what the panel shows.
    void Report();

    void OnFrame() override;
    void OnDrawGUI() override;

private:
    void Throw();
};

}  // namespace GameScripts::Tour
