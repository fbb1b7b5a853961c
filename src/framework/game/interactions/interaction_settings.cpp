#include "framework/game/interactions/interaction_settings.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/interactions/move_to_interaction.h"
#include "framework/game/scenes/mount_settings.h"

namespace QarnFramework {

QARN_CLASS(InteractionSettings, BaseData) {
    QARN_STORED_WITH(interactKey, Id(QarnDataType::InputKey));
    QARN_STORED(keyStartClick, maxSteps, clickStartType, maxClickDistance, clickLayerMask, clickRayDistance,
                clickFromRoot, clickInChildren, addIC, icModel, icMount, moveToInteraction);
}

void InteractionSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (!data->Contains<int>("interactKey")) {
        interactKey = -1;
    }
    if (addIC && data->Contains<WorldObject>("icModel")) {
        icModel = Make<AssetSource<WorldObject>>();
        icModel->Upgrade(data, "icModel");
    }
}

void InteractionSettings::AddInteractionController(Ref<WorldObject> player) {
    if (!addIC || !player || !icModel || player->GetComponentInChildren<InteractionController>()) {
        return;
    }
    if (auto model = icModel->Get()) {
        auto instance = EngineWrapper::Instantiate(model);
        icMount->MountTo(player->GetTransform(), instance->GetTransform());
    }
}

void InteractionSettings::RemoveInteractionController(Ref<WorldObject> player) {
    if (!addIC || !player || !icModel || !icModel->Get()) {
        return;
    }
    if (auto controller = player->GetComponentInChildren<InteractionController>()) {
        EngineWrapper::Destroy(controller->Object());
    }
}

}  // namespace QarnFramework
