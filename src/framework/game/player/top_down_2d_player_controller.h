#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/player/base_player_control.h"

namespace QarnFramework {

/// What the project's settings hand to the top-down 2D controller.
struct TopDown2DControlOptions : AxisMoveOptions {
    bool verticalFlip = false;
    bool verticalFlipNegate = false;
    bool horizontalFlip = false;
    bool horizontalFlipNegate = false;
    float flipInputIgnore = 0.1f;
};

/// The project's top-down 2D controller.
class TopDown2DPlayerControlSettings : public BaseData, public TopDown2DControlOptions {
    QARN_DECLARE(TopDown2DPlayerControlSettings);

public:
    void AddPlayerControl(Ref<WorldObject> player);
    void RemovePlayerControl(Ref<WorldObject> player);
};

/// Drives a 2D rigid body by two axes, and flips its sprite to face the way it goes.
class TopDown2DPlayerController : public BasePlayerControl, public TopDown2DControlOptions {
    QARN_DECLARE(TopDown2DPlayerController);

public:
    TopDown2DPlayerController() { UseSceneDefaults(); }

    bool EnergyHandling(bool use) { return energy.Handle(*this, combatant, use); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;

private:
    /// Reads the direction, and gives the sprint factor of this frame.
    float ReadInput();
    float Sprint();
    void FlipTowards(Vector2 input);

    Ref<Rigidbody2D> rigidbody;
    Vector2 moveDirection;
    SprintEnergy energy;
};

}  // namespace QarnFramework
