#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace GameScripts {

/// A door that plays its opening clip forward and its closing one backward. It opens by itself or with E, and, when
/// both sides open, toward the side the player comes from.
class Kv_Door : public Engine::Component {
    QARN_DECLARE(Kv_Door);

public:
    float OpenSpeed = 1;
    float CloseSpeed = 1;
    bool isAutomatic = false;
    bool AutoClose = false;
    bool DoubleSidesOpen = false;
    std::string PlayerTag = "Player";
    std::string OpenForwardAnimName = "Door_anim";
    std::string OpenBackwardAnimName = "DoorBack_anim";

    bool IsOpen() const { return isOpen; }
    const std::string& CurrentClip() const { return clipName; }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Engine::Collider> other) override;
    void OnTriggerExit(Ref<Engine::Collider> other) override;

private:
    void Open();
    void Close();

    Ref<Engine::ClipPlayer> anim;
    std::string clipName;
    bool inTrigger = false;
    bool isOpen = false;
    Engine::Vector3 relativePos;
};

/// Turns three hands to the device's time of day, smoothly or in steps.
class Kv_Clock : public Engine::Component {
    QARN_DECLARE(Kv_Clock);

public:
    Ref<Engine::Transform> hours;
    Ref<Engine::Transform> minutes;
    Ref<Engine::Transform> seconds;
    bool analog = true;

    void OnFrame() override;
};

/// Sets its particles off when the player comes near.
class Kv_ParticleSystemPlay : public Engine::Component {
    QARN_DECLARE(Kv_ParticleSystemPlay);

public:
    void OnFirstFrame() override;
    void OnTriggerEnter(Ref<Engine::Collider> other) override;

private:
    std::string playerTag = "Player";
    float triggerRadius = 1.2f;
    Ref<Engine::ParticleSystem> particleFX;
    Ref<Engine::SphereCollider> trigger;
};

/// Spins its blades and swings its head.
class Fan : public Engine::Component {
    QARN_DECLARE(Fan);

public:
    Ref<Engine::Transform> fanBlades;
    float fanSpeed = 10;
    float fanHeadSpeed = 1;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Engine::ClipPlayer> fanHeadAnim;
    std::string clipName;
};

}  // namespace GameScripts
