#pragma once

#include "engine/physics/physics.h"
#include "framework/core/records/base_data.h"
#include "framework/game/control/control_enums.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// Which control moves the player, and the settings of each kind.
class PlayerControlSettings : public BaseData {
    QARN_DECLARE(PlayerControlSettings);

public:
    PlayerControlType type = PlayerControlType::Button;
    bool sceneChangeBlockControl = true;
    bool sceneChangeDestroyPlayer = false;
    bool moveDead = true;
    bool useSpeed = true;
    float runSpeed = 8;
    float gravity = Physics::Gravity().y;
    float speedSmoothing = 10;
    Ref<ButtonPlayerControlSettings> buttonController = MakeDefault();
    Ref<MousePlayerControlSettings> mouseController = MakeDefault();
    Ref<TopDown2DPlayerControlSettings> topDown2DController = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    // By the kind in force, which the control handler may override
    bool IsButtonControl();
    bool IsMouseControl();
    bool IsTopDown2DControl();

    /// Adds the interaction controller, the custom controls and the control component.
    void AddPlayerControl(Ref<WorldObject> player);
    void RemovePlayerControl(Ref<WorldObject> player);
    void AddControlComponent(Ref<WorldObject> player);
    void RemoveControlComponent(Ref<WorldObject> player);
};

}  // namespace QarnFramework
