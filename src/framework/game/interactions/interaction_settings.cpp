/*
 * Loads the settings for starting interactions, and puts an interaction controller on the player
 * or takes it off. `SetData` lets the base fill the fields and then corrects the two that need
 * more than a plain read. `AddInteractionController` and `RemoveInteractionController` are
 * counterparts and share their conditions: without `addIC`, a player and a model, neither does
 * anything.
 */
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
    QARN_MEANS(interactKey,
               "The input key that starts the nearest interaction in the player's interaction controller; without one "
               "stored, the menu's accept key.");
    QARN_MEANS(keyStartClick,
               "When the player's controller starts nothing, `interactKey` starts the interaction under the cursor as "
               "a click would.");
    QARN_MEANS(maxSteps, "How many steps one event may run in a single frame before it waits for the next.");
    QARN_MEANS(clickStartType,
               "Whether a click starts the interaction under the cursor when the button goes down, when it comes up, "
               "or never.");
    QARN_MEANS(maxClickDistance,
               "How near the player must be for a click to start an interaction, unless the interaction sets its "
               "own; -1 for any distance.");
    QARN_MEANS(clickLayerMask, "The layers the ray from the cursor can hit when looking for an interaction.");
    QARN_MEANS(clickRayDistance, "How far the ray from the cursor reaches when looking for an interaction.");
    QARN_MEANS(clickFromRoot,
               "The interactions under the cursor are looked for from the root of the object hit; off, from the object "
               "hit, and then in its parents.");
    QARN_MEANS(clickInChildren, "The interactions under the cursor are looked for in the children too.");
    QARN_MEANS(addIC,
               "An interaction controller made from `icModel` is mounted on the player when it takes control, and "
               "removed when it gives control up.");
    QARN_MEANS(icModel, "The object holding the interaction controller, with `addIC`.");
    QARN_MEANS(icMount, "Where and how the controller from `icModel` is mounted on the player.");
    QARN_MEANS(moveToInteraction, "How the player walks to an interaction that asks for it before it starts.");
}

void InteractionSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Asks the data and not the field, which cannot tell a stored key from the 3 it starts with.
    // Where no key is stored, -1 replaces that 3.
    if (!data->Contains<int>("interactKey")) {
        interactKey = -1;
    }
    // Has to follow the base call, which reads `addIC`. Data that holds a world object directly
    // under `icModel` gets a fresh asset source, which `Upgrade` fills from it.
    if (addIC && data->Contains<WorldObject>("icModel")) {
        icModel = Make<AssetSource<WorldObject>>();
        icModel->Upgrade(data, "icModel");
    }
}

void InteractionSettings::AddInteractionController(Ref<WorldObject> player) {
    // A controller anywhere in the player's hierarchy stops a second from being mounted, so
    // repeated calls add just one, and a player that brings its own keeps it.
    if (!addIC || !player || !icModel || player->GetComponentInChildren<InteractionController>()) {
        return;
    }
    if (auto model = icModel->Get()) {
        // The player gets an instance, so the shared model stays unmounted and can serve again the
        // next time control is taken.
        auto instance = EngineWrapper::Instantiate(model);
        icMount->MountTo(player->GetTransform(), instance->GetTransform());
    }
}

void InteractionSettings::RemoveInteractionController(Ref<WorldObject> player) {
    // The model itself is not used here. It is checked because `AddInteractionController` mounts
    // nothing without one, so there would be nothing of its making to remove.
    if (!addIC || !player || !icModel || !icModel->Get()) {
        return;
    }
    if (auto controller = player->GetComponentInChildren<InteractionController>()) {
        // Destroys the object that carries the controller, not just the component, since the whole
        // instance was mounted.
        EngineWrapper::Destroy(controller->Object());
    }
}

}  // namespace QarnFramework
