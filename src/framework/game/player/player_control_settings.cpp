/*
 * Hands a player its controls and takes them away again. Adding and removing each deal with three
 * parts: the interaction controller, the custom controls and the one component that moves the
 * player. Which component that is comes from the control handler, not from the stored type, and
 * the matching nested settings object does the actual work. Removal asks for the kind anew, so it
 * reaches the component only if the kind is still the one in force when it was added.
 */
#include "framework/game/player/player_control_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/custom_control_settings.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/player/button_player_controller.h"
#include "framework/game/player/mouse_player_controller.h"
#include "framework/game/player/top_down_2d_player_controller.h"

namespace QarnFramework {

QARN_CLASS(PlayerControlSettings, BaseData) {
    QARN_STORED(type, sceneChangeBlockControl, sceneChangeDestroyPlayer, moveDead, useSpeed, runSpeed, gravity,
                speedSmoothing, buttonController, mouseController, topDown2DController);
    QARN_MEANS(type,
               "Which control the player's object is given when it takes control: by buttons, by mouse clicks, "
               "top-down 2D, or none.");
    QARN_MEANS(sceneChangeBlockControl, "The player's controls are blocked while a scene change is under way.");
    QARN_MEANS(sceneChangeDestroyPlayer, "A scene change destroys the player's object before the next scene loads.");
    QARN_MEANS(moveDead,
               "Given to the control the player receives: the player moves while its combatant is dead; off, a dead "
               "player stands still.");
    // The control components know this setting as useCharacterSpeed.
    QARN_MEANS(useSpeed,
               "Given to the control the player receives: the player moves at its combatant's run speed in place of "
               "`runSpeed`.");
    QARN_MEANS(runSpeed,
               "Given to the control the player receives: the full speed the player moves at, in units a second.");
    QARN_MEANS(gravity,
               "Given to the control the player receives: units a second the button and mouse controls move the "
               "player up while it does not jump; below 0 it falls.");
    QARN_MEANS(speedSmoothing,
               "Given to the control the player receives: how fast the speed follows the input, higher being quicker.");
    QARN_MEANS(buttonController, "The settings of the control by buttons, with that `type`.");
    QARN_MEANS(mouseController, "The settings of the control by mouse clicks, with that `type`.");
    QARN_MEANS(topDown2DController, "The settings of the top-down 2D control, with that `type`.");
}

namespace {

// The one place that decides the kind; reading type directly would miss an override by the control
// handler.
PlayerControlType CurrentKind() {
    return Qarn::Control()->PlayerControlType();
}

}  // namespace

void PlayerControlSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data kept the button and mouse controllers' values flat in this object.
    if (data->Contains<float>("rotateSpeed")) {
        buttonController->SetData(data);
        mouseController->SetData(data);
    }
}

bool PlayerControlSettings::IsButtonControl() {
    return CurrentKind() == PlayerControlType::Button;
}

bool PlayerControlSettings::IsMouseControl() {
    return CurrentKind() == PlayerControlType::Mouse;
}

bool PlayerControlSettings::IsTopDown2DControl() {
    return CurrentKind() == PlayerControlType::TopDown2D;
}

void PlayerControlSettings::AddPlayerControl(Ref<WorldObject> player) {
    auto controls = Qarn::GameControls();
    // These two are added even to a player marked with NoPlayerControl, since that marker is only
    // looked at for the movement component.
    controls->interaction->AddInteractionController(player);
    controls->customControl->AddControlsToPlayer(player);
    AddControlComponent(player);
}

void PlayerControlSettings::RemovePlayerControl(Ref<WorldObject> player) {
    auto controls = Qarn::GameControls();
    controls->interaction->RemoveInteractionController(player);
    controls->customControl->RemoveControlsFromPlayer(player);
    RemoveControlComponent(player);
}

void PlayerControlSettings::AddControlComponent(Ref<WorldObject> player) {
    // NoPlayerControl on the object opts it out of being given a movement component, whatever kind
    // is in force.
    if (!player || player->GetComponent<NoPlayerControl>()) {
        return;
    }
    switch (CurrentKind()) {
        case PlayerControlType::Button:
            buttonController->AddPlayerControl(player);
            break;
        case PlayerControlType::Mouse:
            mouseController->AddPlayerControl(player);
            break;
        case PlayerControlType::TopDown2D:
            topDown2DController->AddPlayerControl(player);
            break;
        // With None the player still has its interaction controller and custom controls when it
        // came through AddPlayerControl.
        case PlayerControlType::None:
            break;
    }
}

void PlayerControlSettings::RemoveControlComponent(Ref<WorldObject> player) {
    // Mirrors the test made when adding, so a movement component on an object marked with
    // NoPlayerControl is left as it is.
    if (!player || player->GetComponent<NoPlayerControl>()) {
        return;
    }
    switch (CurrentKind()) {
        case PlayerControlType::Button:
            buttonController->RemovePlayerControl(player);
            break;
        case PlayerControlType::Mouse:
            mouseController->RemovePlayerControl(player);
            break;
        case PlayerControlType::TopDown2D:
            topDown2DController->RemovePlayerControl(player);
            break;
        case PlayerControlType::None:
            break;
    }
}

}  // namespace QarnFramework
