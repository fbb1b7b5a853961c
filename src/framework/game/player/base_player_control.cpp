/*
 * Holds what player controls share: the stop test, the run speed, joining and leaving the control
 * handler, and the sprint energy.
 */
#include "framework/game/player/base_player_control.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/player/player_control_meanings.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(BasePlayerControl, Component) {
    QARN_STORED(moveDead, useCharacterSpeed, runSpeed, gravity, speedSmoothing);
    QARN_HOLDS(combatant);
    PlayerControlMeaning::MovementKeys<Self>(builder);
}

QARN_CLASS(NoPlayerControl, Component) {}

bool MovementStopped(Ref<Combatant> combatant, bool moveDead) {
    if (!combatant) {
        // Without a combatant nothing can stop the movement. `moveDead` lifts only the ban on the
        // dead; status effects stop them all the same.
        return false;
    }
    auto status = combatant->Status();
    return (!moveDead && status->IsDead()) || status->Effects()->StopMovement();
}

float RunSpeedOf(Ref<Combatant> combatant) {
    return combatant->Object()->GetMoveSpeed(MoveSpeedType::Run);
}

void RegisterPlayerControl(BasePlayerControl& control) {
    auto shared = Qarn::GameControls()->playerControl;
    // Overwrites whatever the control held, before the control handler gets to know it.
    control.moveDead = shared->moveDead;
    control.useCharacterSpeed = shared->useSpeed;
    control.runSpeed = shared->runSpeed;
    control.gravity = shared->gravity;
    control.speedSmoothing = shared->speedSmoothing;
    Qarn::Control()->AddPlayerControl(&control);
}

void RemovePlayerControlOf(Ref<Component> control) {
    if (control) {
        // Unregistered first, while the control still exists.
        Qarn::Control()->RemovePlayerControl(control);
        Engine::Destroy(control);
    }
}

void AxisMoveOptions::UseSceneDefaults() {
    // SetUpPlayerControl assigns the project's options over these, so they do not last in a
    // control that it sets up.
    verticalAxis = 0;
    horizontalAxis = 0;
    maxEnergy = Make<FloatValue>(10.0f);
    energyConsume = Make<FloatValue>(1.0f);
    energyRegeneration = Make<FloatValue>(1.0f);
}

bool SprintEnergy::Handle(const AxisMoveOptions& options, Ref<Combatant> combatant, bool use) {
    if (!options.useSprint || !options.useEnergy) {
        // Sprinting is free when energy is not in use.
        return true;
    }
    const float delta = Qarn::Game()->DeltaMovementTime();
    maximum = options.maxEnergy->GetValue(combatant, combatant);
    // Regeneration comes before payment. At 0.03 energy, a frame of 0.02 with regeneration 1 and
    // consumption 3 gives 0.05 against a cost of 0.06: nothing is paid and the 0.05 stays. The
    // next frame reaches 0.07, pays and keeps 0.01.
    current += delta * options.energyRegeneration->GetValue(combatant, combatant);
    bool paid = false;
    if (use) {
        const float cost = delta * options.energyConsume->GetValue(combatant, combatant);
        paid = current >= cost;
        if (paid) {
            current -= cost;
        }
    }
    // Clamped after the payment, so a full store can pay from this frame's regeneration too.
    current = Math::Clamp(current, 0.0f, maximum);
    return paid;
}

}  // namespace QarnFramework
