#pragma once

#include "engine/physics/physics.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/player/base_player_control.h"

namespace QarnFramework {

/// What the project's settings hand to the button controller.
struct ButtonControlOptions : AxisMoveOptions {
    float rotateSpeed = 500;
    bool firstPerson = false;
    bool useCamDirection = true;
    float camDirectionOffset = 0;

    bool playFallAnimation = false;
    bool playLandAnimation = false;
    float minFallTime = 0.1f;

    bool useJump = false;
    int jumpKey = 0;
    float jumpDuration = 0.5f;
    float jumpDelay = 0;
    float jumpSpeed = -Physics::Gravity().y;
    EaseType jumpInterpolation = EaseType::EaseOutQuad;
    float inAirModifier = 0.5f;
    float jumpMaxGroundAngle = 45;
};

/// The project's button controller.
class ButtonPlayerControlSettings : public BaseData, public ButtonControlOptions {
    QARN_DECLARE(ButtonPlayerControlSettings);

public:
    void AddPlayerControl(Ref<WorldObject> player);
    void RemovePlayerControl(Ref<WorldObject> player);
};

/// Moves a character controller by two axes, relative to the camera or like a tank, and lets it sprint and jump.
class ButtonPlayerController : public BasePlayerControl, public ButtonControlOptions {
    QARN_DECLARE(ButtonPlayerController);

public:
    ButtonPlayerController() { UseSceneDefaults(); }

    bool EnergyHandling(bool use) { return energy.Handle(*this, combatant, use); }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool Grounded() const;
    /// The camera's transform, or the object's own.
    Ref<Transform> Reference();
    void DirectionAndSpeed(float delta);
    void Turn(Ref<Transform> reference, float delta);
    void TryJump();
    void Fall();
    /// The speed factor of this frame.
    float Sprint();

    Ref<CharacterController> controller;
    /// The body's combatant, which `combatant` names only where the settings need it to move the body.
    Ref<Combatant> bodyCombatant;
    Vector3 moveDirection;
    Vector3 targetDirection;
    /// The last direction faced and the rotation made from it.
    Vector3 lookDirection;
    Quaternion lookRotation;
    float verticalSpeed = 0;
    float lastMoveSpeed = 0;
    bool isJumping = false;
    bool isFalling = false;
    float jumpTime = 0;
    float jumpTimeout = 0;
    float fallTime = 0;
    SprintEnergy energy;
};

}  // namespace QarnFramework
