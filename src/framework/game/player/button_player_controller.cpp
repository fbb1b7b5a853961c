/*
 * Drives a character controller from two input axes. Each frame OnFrame advances the jump clock,
 * has DirectionAndSpeed turn the input into a direction and a smoothed speed, picks the vertical
 * speed, and then moves and turns the body. `targetDirection` is what the input asks for now,
 * while `moveDirection` is the heading that follows it. OnFirstFrame has to come first, since it
 * finds the combatant that stopping, jumping, falling and sprinting rely on.
 */
#include "framework/game/player/button_player_controller.h"

#include <bit>

#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/input_helper.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/player/player_control_meanings.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(ButtonPlayerControlSettings, BaseData) {
    QARN_STORED(rotateSpeed, firstPerson, useCamDirection, camDirectionOffset);
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(playFallAnimation, playLandAnimation, minFallTime, useJump);
    QARN_STORED_WITH(jumpKey, Id(QarnDataType::InputKey));
    QARN_STORED(jumpDuration, jumpDelay, jumpSpeed, jumpInterpolation, inAirModifier, jumpMaxGroundAngle, useSprint);
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED(sprintFactor, useEnergy, maxEnergy, energyConsume, energyRegeneration);
    PlayerControlMeaning::AxisKeys<Self>(builder);
    PlayerControlMeaning::ButtonKeys<Self>(builder);
}

QARN_CLASS(ButtonPlayerController, BasePlayerControl) {
    // The same options as in the settings class above, stored here for the component itself; an
    // option added to one list belongs in the other too.
    QARN_STORED(rotateSpeed, firstPerson, useCamDirection, camDirectionOffset);
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(playFallAnimation, playLandAnimation, minFallTime, useJump);
    QARN_STORED_WITH(jumpKey, Id(QarnDataType::InputKey));
    QARN_STORED(jumpDuration, jumpDelay, jumpSpeed, jumpInterpolation, inAirModifier, jumpMaxGroundAngle, useSprint);
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED(sprintFactor, useEnergy, maxEnergy, energyConsume, energyRegeneration);
    QARN_HOLDS(controller, bodyCombatant);
    PlayerControlMeaning::AxisKeys<Self>(builder);
    PlayerControlMeaning::ButtonKeys<Self>(builder);
}

void ButtonPlayerControlSettings::AddPlayerControl(Ref<WorldObject> player) {
    SetUpPlayerControl<ButtonPlayerController, ButtonControlOptions>(player, *this);
}

void ButtonPlayerControlSettings::RemovePlayerControl(Ref<WorldObject> player) {
    if (player) {
        RemovePlayerControlOf(player->GetComponent<ButtonPlayerController>());
    }
}

namespace {

float ButtonAxis(int key) {
    return Qarn::InputKeys()->Get(key)->GetAxis();
}

bool ButtonDown(int key) {
    return Qarn::InputKeys()->Get(key)->GetButton();
}

void PlayAnimation(Ref<Combatant> combatant, int typeID) {
    combatant->Animations()->Play(typeID);
}

/// Tolerance aside, unlike `==`: what is worked out from the one must come out the same from the other.
bool SameBits(const Vector3& a, const Vector3& b) {
    // Compares bit patterns, so 0.0 and -0.0 differ; that costs no more than working out a
    // rotation again.
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

void ButtonPlayerController::OnFirstFrame() {
    moveDirection = GetTransform()->Forward();
    bodyCombatant = ComponentHelper::GetCombatant(GetTransform()->Root()->Object());
    // When none of these settings is on, `combatant` stays null, and DirectionAndSpeed then skips
    // the stop test, jumps, falls and sprint.
    if (useCharacterSpeed || !moveDead || useJump || (useSprint && useEnergy)) {
        combatant = bodyCombatant;
        if (combatant && useSprint && useEnergy) {
            // Sprinting starts with a full store.
            energy.current = energy.maximum = maxEnergy->GetValue(combatant, combatant);
        }
    }
}

bool ButtonPlayerController::Grounded() const {
    // Without a controller the body counts as airborne, which also rules out jumping.
    return controller && controller->IsGrounded();
}

void ButtonPlayerController::OnFrame() {
    const float delta = Qarn::Game()->DeltaMovementTime();
    if (!controller) {
        // Looked up again each frame until found, so a controller attached later is picked up.
        controller = Object()->GetComponent<CharacterController>();
    }
    // The jump clock stands still during the delay before take-off. Once it has reached
    // `jumpDuration`, the jump ends and gravity takes over.
    if (jumpTimeout <= 0) {
        if (jumpTime < jumpDuration) {
            jumpTime += delta;
        } else {
            jumpTime = jumpDuration;
            isJumping = false;
        }
    }
    // Runs before the vertical speed is chosen because it may start a jump; with no `jumpDelay`,
    // that jump lifts the body in this same frame.
    DirectionAndSpeed(delta);
    if (isJumping && jumpTimeout <= 0) {
        // The third argument is the distance to cover, not the end value: a `jumpSpeed` of 8 gives
        // -7.9, so the speed eases from 8 down to 0.1.
        verticalSpeed = Interpolate::Ease(Interpolate::Ease(jumpInterpolation), jumpSpeed, 0.1f - jumpSpeed, jumpTime,
                                          jumpDuration);
    } else {
        verticalSpeed = gravity;
    }
    if (jumpTimeout > 0) {
        jumpTimeout -= delta;
    }
    if (controller) {
        const Vector3 fall(0, verticalSpeed, 0);
        if (lastMoveSpeed != 0 || moveSpeed != 0) {
            // When the input is released, `targetDirection` is zero and a first-person body stops
            // at once. Otherwise the body glides on along `moveDirection` until the smoothed speed
            // fades.
            const Vector3 direction = firstPerson ? targetDirection : moveDirection;
            controller->Move((direction * moveSpeed + fall) * delta);
        } else {
            controller->Move(fall * delta);
        }
    }
    lastMoveSpeed = moveSpeed;
    // A fallen body keeps the pose that its death gave it until the keys steer it: facing its way stands it up.
    const bool lying = bodyCombatant && MovementStopped(bodyCombatant, /*moveDead=*/false);
    if (!firstPerson && useCamDirection && moveDirection != Vector3() && (!lying || targetDirection != Vector3())) {
        // The direction often stays the same from frame to frame; the rotation is worked out again only when it moves.
        if (!SameBits(moveDirection, lookDirection)) {
            // `lookDirection` starts as the zero vector, which the test above rules out for
            // `moveDirection`, so a rotation is made before the first use of `lookRotation`.
            lookDirection = moveDirection;
            lookRotation = Quaternion::LookRotation(moveDirection);
        }
        GetTransform()->SetRotation(lookRotation);
    }
}

Ref<Transform> ButtonPlayerController::Reference() {
    if (!useCamDirection) {
        return GetTransform();
    }
    auto camera = Qarn::Game()->Camera();
    return camera ? camera->GetTransform() : GetTransform();
}

void ButtonPlayerController::DirectionAndSpeed(float delta) {
    auto reference = Reference();
    float h = 0, v = 0, sprint = 1;
    // While movement is stopped the axes stay at zero, so the speed fades out through the
    // smoothing below. Falls are not tracked and energy does not regenerate in that time.
    if (!(combatant && MovementStopped(combatant, moveDead))) {
        v = ButtonAxis(verticalAxis);
        h = ButtonAxis(horizontalAxis);
        if (useCharacterSpeed && combatant) {
            // Read again each frame, so a change in the combatant's speed takes effect at once.
            runSpeed = RunSpeedOf(combatant);
        }
        // Jumping needs a combatant; without one the falls and the sprint are skipped too.
        const bool mayJump = !isJumping && useJump && Grounded();
        if (!mayJump || combatant) {
            if (mayJump && ButtonDown(jumpKey)) {
                // `mayJump` implies a controller, through Grounded, and the test around it a
                // combatant; TryJump uses both unchecked.
                TryJump();
            }
            if (combatant) {
                Fall();
                sprint = Sprint();
            }
        }
    }
    Vector3 direction;
    if (useCamDirection || firstPerson) {
        direction = InputHelper::GetDirectionJoystick(h, v, reference, HorizontalPlaneType::XZ, camDirectionOffset);
    } else {
        // Steering like a tank: one axis turns the body and the other moves it along its facing,
        // so the horizontal axis alone turns it on the spot.
        GetTransform()->Rotate(Vector3(0, 1, 0), h * rotateSpeed * delta);
        direction = GetTransform()->Forward() * v;
    }
    targetDirection = Grounded() ? direction : direction * inAirModifier;
    Turn(reference, delta);

    float wanted = Math::Min(targetDirection.Length(), 1.0f);
    // Small input counts as none. The air modifier is already included: a length of 0.3 passes on
    // the ground, but halved to 0.15 in the air it does not.
    if (wanted < 0.2f) {
        wanted = 0;
    }
    const float input = Math::Min(Vector2(h, v).Length(), 1.0f);
    // Direction length and axis input both scale the speed: steering like a tank with the vertical
    // axis at 0.5 aims for 0.25 of the run speed. The smoothing then closes part of the gap each
    // frame: from 0 toward 8, with smoothing 10 and a frame of 0.02, it gives 1.6 and then 2.88.
    moveSpeed = Math::Lerp(moveSpeed, sprint * runSpeed * wanted * input, delta * speedSmoothing);
}

void ButtonPlayerController::Turn(Ref<Transform> reference, float delta) {
    if (targetDirection == Vector3()) {
        // Without input the heading falls back to where the body already faces.
        moveDirection = GetTransform()->Forward();
    } else if (firstPerson && useCamDirection) {
        // Takes only the camera's turn about the vertical axis, so looking up or down does not
        // tilt the body.
        GetTransform()->SetEulerAngles(Vector3(0, reference->EulerAngles().y, 0));
    } else if (moveSpeed < runSpeed * 0.5f * 0.9f) {
        // Below 45% of the run speed, 3.6 of 8, the heading snaps to the input; faster bodies
        // swing round gradually. `moveSpeed` is still the previous frame's here.
        moveDirection = targetDirection.Normalized();
    } else if (!firstPerson) {
        moveDirection = Vector3::RotateTowards(moveDirection, targetDirection, delta * rotateSpeed, 1000).Normalized();
    }
}

void ButtonPlayerController::TryJump() {
    RaycastOutput hit;
    // The jump needs ground below whose slope is under `jumpMaxGroundAngle`: with 45, a slope of
    // 30 allows it and one of 50 does not.
    if (RaycastHelper::Raycast(controller->GetTransform()->Position(), Vector3(0, -1, 0), hit, Math::kInfinity,
                               LayerMask::DefaultCasts(), GetTransform()) &&
        Vector3::Angle(hit.normal, Vector3(0, 1, 0)) < jumpMaxGroundAngle) {
        PlayAnimation(combatant, Qarn::AnimationTypes()->jumpID);
        // Set before the delay has run out, so a second press cannot start another jump meanwhile.
        isJumping = true;
        jumpTime = 0;
        jumpTimeout = jumpDelay;
    }
}

void ButtonPlayerController::Fall() {
    auto animations = Qarn::AnimationTypes();
    if (isFalling) {
        fallTime += Engine::Time::Delta();
        if (Grounded()) {
            // A short drop gets no landing animation: with `minFallTime` at 0.1, a fall of 0.06
            // only has its fall animation stopped, if one is in use.
            if (playLandAnimation && fallTime >= minFallTime) {
                PlayAnimation(combatant, animations->landID);
            } else if (playFallAnimation) {
                combatant->Animations()->Stop(animations->fallID);
            }
            isFalling = false;
        }
        return;
    }
    auto component = combatant->Object()->Component();
    // Being off the ground is not enough; the vertical speed must be negative, so the rising part
    // of a jump is not a fall.
    if (!Grounded() && component && component->VerticalSpeed() < 0) {
        if (playFallAnimation) {
            PlayAnimation(combatant, animations->fallID);
        }
        fallTime = 0;
        isFalling = true;
    }
}

float ButtonPlayerController::Sprint() {
    if (useSprint && Grounded() && ButtonDown(sprintKey)) {
        // With energy in use, the factor applies only in frames that could be paid for.
        return EnergyHandling(true) ? sprintFactor : 1;
    }
    // Called even when not sprinting, because this is what regenerates the energy.
    EnergyHandling(false);
    return 1;
}

}  // namespace QarnFramework
