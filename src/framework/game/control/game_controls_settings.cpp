#include "framework/game/control/game_controls_settings.h"

#include "engine/scene/engine_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/game/control/custom_control_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/gui/boxes/menu_controls.h"

namespace QarnFramework {

QARN_CLASS(GameControlsSettings, BaseSettings) {
    QARN_STORED_WITH(pauseKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(memberPlusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(memberMinusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(abilityPlusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(abilityMinusKey, Id(QarnDataType::InputKey));
    QARN_STORED(cursorTimeout, cursorHoldTimeout, clickTimeout, menuControls, pauseTime, freezePause, switchOnlyBattle,
                switchNotDead, switchPlayer, switchField, switchTurnBased, switchActiveTime, switchRealTime,
                switchPhase, switchMenuUser, switchMenuActiveTime, switchMenuRealTime, loopAbilityLevels, interaction,
                playerComponent, playerControl, cameraControl, customControl);
}

namespace {

List<Ref<ControlBehaviour>> OlderBehaviours(Ref<DataObject> control, bool camera) {
    List<Ref<ControlBehaviour>> behaviours;
    if (!control) {
        return behaviours;
    }
    for (auto entry : control->GetFileArray("behaviours")) {
        auto behaviour = Make<ControlBehaviour>();
        if (entry) {
            behaviour->SetData(entry);
        }
        if (camera) {
            behaviour->blockType = CustomControlType::Camera;
            behaviour->objectType = CustomControlType::Camera;
        }
        behaviours.Add(behaviour);
    }
    return behaviours;
}

}  // namespace

void GameControlsSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    UpgradeOlderControls(data);
    if (interaction->interactKey == -1) {
        interaction->interactKey = menuControls->acceptKeyID;
    }
    if (!data->Contains<float>("cursorHoldTimeout")) {
        cursorHoldTimeout = cursorTimeout;
    }
}

// Older projects kept the custom behaviours with the player and camera controls, the interaction settings at the
// top, and the menu keys as plain numbers.
void GameControlsSettings::UpgradeOlderControls(Ref<DataObject> data) {
    if (!data->Contains(DataKind::Object, "customControl")) {
        auto behaviours = OlderBehaviours(data->GetFile("playerControl"), /*camera=*/false);
        behaviours.AddRange(OlderBehaviours(data->GetFile("cameraControl"), /*camera=*/true));
        customControl->behaviours = behaviours;
    }
    if (data->Contains<bool>("addIC")) {
        interaction->SetData(data);
    }
    if (auto acceptKey = data->Find<int>("acceptKey")) {
        menuControls->acceptKeyID = *acceptKey;
        menuControls->cancelKeyID = data->GetOr("cancelKey", menuControls->cancelKeyID);
        menuControls->verticalAxisID = data->GetOr("verticalAxis", menuControls->verticalAxisID);
        menuControls->horizontalAxisID = data->GetOr("horizontalAxis", menuControls->horizontalAxisID);
    }
}

void GameControlsSettings::AddPlayerComponents(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    playerControl->AddPlayerControl(object);
    for (const auto& name : playerComponent) {
        if (!ComponentHelper::Get(object, name)) {
            ComponentHelper::Add(object, name);
        }
    }
}

void GameControlsSettings::RemovePlayerComponents(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    playerControl->RemovePlayerControl(object);
    for (const auto& name : playerComponent) {
        if (auto component = ComponentHelper::Get(object, name)) {
            Destroy(component);
        }
    }
}

}  // namespace QarnFramework
