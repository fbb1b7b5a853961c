/*
 * Moves a player in the plane by two input axes and mirrors its sprite to match. Each frame reads
 * the input into moveDirection and eases moveSpeed towards the wanted speed; the physics step then
 * turns the two into the body's velocity. Input, sprint and energy are therefore handled at frame
 * rate, and the body is driven only from the physics step. Without a Rigidbody2D the input is
 * still read and the sprite still flips, but nothing moves.
 */
#include "framework/game/player/top_down_2d_player_controller.h"

#include "engine/physics/rigidbody_2d.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/player/player_control_meanings.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(TopDown2DPlayerControlSettings, BaseData) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(verticalFlip, verticalFlipNegate, horizontalFlip, horizontalFlipNegate, flipInputIgnore, useSprint);
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED(sprintFactor, useEnergy, maxEnergy, energyConsume, energyRegeneration);
    PlayerControlMeaning::AxisKeys<Self>(builder);
    PlayerControlMeaning::TopDown2DKeys<Self>(builder);
}

QARN_CLASS(TopDown2DPlayerController, BasePlayerControl) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(verticalFlip, verticalFlipNegate, horizontalFlip, horizontalFlipNegate, flipInputIgnore, useSprint);
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED(sprintFactor, useEnergy, maxEnergy, energyConsume, energyRegeneration);
    QARN_HOLDS(rigidbody);
    PlayerControlMeaning::AxisKeys<Self>(builder);
    PlayerControlMeaning::TopDown2DKeys<Self>(builder);
}

void TopDown2DPlayerControlSettings::AddPlayerControl(Ref<WorldObject> player) {
    SetUpPlayerControl<TopDown2DPlayerController, TopDown2DControlOptions>(player, *this);
}

void TopDown2DPlayerControlSettings::RemovePlayerControl(Ref<WorldObject> player) {
    if (player) {
        RemovePlayerControlOf(player->GetComponent<TopDown2DPlayerController>());
    }
}

namespace {

float PlanarAxis(int key) {
    return Qarn::InputKeys()->Get(key)->GetAxis();
}

/// Whether a scale of that sign shows the sprite turned the other way than the input wants.
bool FacesAway(float input, float scale, float ignore, bool negate) {
    // Input -1 with scale 1 gives true without negate, so the sprite is flipped, and false with
    // it, as the picture already faces that way.
    if (input < -ignore) {
        return negate ? scale < 0 : scale > 0;
    }
    if (input > ignore) {
        return negate ? scale > 0 : scale < 0;
    }
    return false;
}

}  // namespace

void TopDown2DPlayerController::OnFirstFrame() {
    rigidbody = Object()->GetComponent<Rigidbody2D>();
    moveDirection = GetTransform()->Forward().XY();
    // The combatant is looked up only for the options listed here. Sprint is reached only with a
    // combatant, so useSprint alone does not bring sprinting about.
    if (useCharacterSpeed || !moveDead || (useSprint && useEnergy)) {
        combatant = ComponentHelper::GetCombatant(GetTransform()->Root()->Object());
        if (combatant && useSprint && useEnergy) {
            energy.current = energy.maximum = maxEnergy->GetValue(combatant, combatant);
        }
    }
}

void TopDown2DPlayerController::OnDisabled() {
    if (rigidbody) {
        rigidbody->SetVelocity({});
    }
}

void TopDown2DPlayerController::OnFrame() {
    const float delta = Qarn::Game()->DeltaMovementTime();
    // Cleared first because ReadInput returns early, without touching it, when the combatant may
    // not move.
    moveDirection = {};
    const float sprint = ReadInput();
    float target = Math::Min(moveDirection.Length(), 1.0f);
    // Input shorter than 0.2 counts as none: the wanted speed drops to 0 and the sprite keeps its
    // facing.
    if (target < 0.2f) {
        target = 0;
    } else {
        FlipTowards(moveDirection);
        target *= sprint * runSpeed;
    }
    moveSpeed = Math::Lerp(moveSpeed, target, delta * speedSmoothing);
}

// Fills moveDirection and returns the factor for the wanted speed, which is 1 whenever there is no
// sprint.
float TopDown2DPlayerController::ReadInput() {
    if (combatant && MovementStopped(combatant, moveDead)) {
        return 1;
    }
    moveDirection = {PlanarAxis(horizontalAxis), PlanarAxis(verticalAxis)};
    if (useCharacterSpeed) {
        if (!combatant) {
            return 1;
        }
        runSpeed = RunSpeedOf(combatant);
    }
    return combatant ? Sprint() : 1;
}

float TopDown2DPlayerController::Sprint() {
    auto component = combatant->Object()->Component();
    // The component is tested before InAir is called on it. Both outcomes pass through
    // EnergyHandling, so the energy is also updated in frames without a sprint.
    if (!useSprint || !component || component->InAir() || !Qarn::InputKeys()->Get(sprintKey)->GetButton()) {
        EnergyHandling(false);
        return 1;
    }
    // A refusal for lack of energy falls back to normal speed and does not stop the player.
    return EnergyHandling(true) ? sprintFactor : 1;
}

void TopDown2DPlayerController::FlipTowards(Vector2 input) {
    auto transform = GetTransform();
    Vector3 scale = transform->LocalScale();
    // The axes are judged separately, so diagonal input can flip both in one frame.
    if (horizontalFlip && FacesAway(input.x, scale.x, flipInputIgnore, horizontalFlipNegate)) {
        scale.x = -scale.x;
    }
    if (verticalFlip && FacesAway(input.y, scale.y, flipInputIgnore, verticalFlipNegate)) {
        scale.y = -scale.y;
    }
    transform->SetLocalScale(scale);
}

void TopDown2DPlayerController::OnPhysicsStep() {
    if (rigidbody) {
        // Replaces the body's velocity outright, so speed from other sources does not last past
        // this step. A zero moveDirection halts the body here even while moveSpeed is still easing
        // down.
        rigidbody->SetVelocity(moveDirection * moveSpeed);
    }
}

}  // namespace QarnFramework
