#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/world_object.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Moves the player's object.
class BasePlayerControl : public Component {
    QARN_DECLARE(BasePlayerControl);

public:
    bool moveDead = true;
    bool useCharacterSpeed = false;
    float runSpeed = 8;
    float gravity = Physics::Gravity().y;  ///< A constant vertical speed.
    float speedSmoothing = 10;

    /// The player is about to be walked to an interaction.
    virtual void MoveToInteractionStartet(Ref<BaseInteraction> /*interaction*/) {}

protected:
    Ref<Combatant> combatant;
    float moveSpeed = 0;
};

/// The combatant is dead and may not move so, or its status effects stop its movement.
bool MovementStopped(Ref<Combatant> combatant, bool moveDead);
/// The combatant's run speed in the scene.
float RunSpeedOf(Ref<Combatant> combatant);

/// Copies the project's shared values into a player control and hands it to the control handler.
void RegisterPlayerControl(BasePlayerControl& control);
/// Unregisters a player control and destroys it.
void RemovePlayerControlOf(Ref<Component> control);

/// Gives the player a control of kind `T`, which always takes the project's values, also when it was there already.
template <class T, class Options>
Ref<T> SetUpPlayerControl(Ref<WorldObject> player, const Options& options) {
    if (!player) {
        return nullptr;
    }
    Ref<T> control = player->GetComponent<T>();
    const bool added = !control;
    if (added) {
        control = Make<T>();
    }
    static_cast<Options&>(*control) = options;
    if (added) {
        player->Attach(control);
    }
    RegisterPlayerControl(*control);
    return control;
}

/// Marks an object that must not get a player control component.
class NoPlayerControl : public Component {
    QARN_DECLARE(NoPlayerControl);

public:
};

/// The two axes of a control by keys, and its sprint.
struct AxisMoveOptions {
    int verticalAxis = 2;
    int horizontalAxis = 1;
    bool useSprint = false;
    int sprintKey = 0;
    float sprintFactor = 2;
    bool useEnergy = false;
    Ref<FloatValue> maxEnergy = MakeDefault();
    Ref<FloatValue> energyConsume = MakeDefault();
    Ref<FloatValue> energyRegeneration = MakeDefault();

    /// Sets what a component placed in a scene starts with.
    void UseSceneDefaults();
};

/// The energy that sprinting uses up.
struct SprintEnergy {
    float current = 0;
    float maximum = 0;

    /// Regenerates for one frame and, with `use`, pays for it. False when there is not enough.
    bool Handle(const AxisMoveOptions& options, Ref<Combatant> combatant, bool use);
};

}  // namespace QarnFramework
