/*
 * Walks the player to an interaction and starts it on arrival. `MoveToInteraction` chooses where
 * the walk ends, `SetDestination` raises the blocks and sends the mover off, `OnFrame` watches for
 * cancelling and arrival, and `StartInteraction` ends the walk before it fires the event.
 * `isMoving` ties these together: `Stop` lifts the blocks only while it is set, so each block
 * raised is lifted once. `Init` has to come first, as it supplies the combatant and the mover.
 */
#include "framework/game/interactions/move_to_interaction.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/player/base_player_control.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(MoveToInteractionSettings, BaseData) {
    QARN_STORED_WITH(cancelKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(useMoveToInteraction, defaultInteractionRadius, defaultStopDistance, interactionDistance,
                ignoreHeightDistance, compType, compAdd, navMeshSampleDistance, navMeshSampleAreaMask, compName,
                compSpeedMethod, compPositionMethod, compStopMethod, speed, blockPlayer, blockCamera);
    QARN_MEANS(useMoveToInteraction,
               "The player walks up to an interaction that asks for it before the interaction starts; off, every "
               "interaction starts where the player stands.");
    QARN_MEANS(defaultInteractionRadius,
               "How far from an interaction the walk ends, added to the player's own radius and the stop distance, "
               "unless the interaction sets its own.");
    QARN_MEANS(defaultStopDistance,
               "The further distance the walk stops short by, unless the interaction sets its own.");
    QARN_MEANS(interactionDistance, "How near the walk's end the player must come for the interaction to start.");
    QARN_MEANS(ignoreHeightDistance, "Distances of the walk are measured along the ground, without the height.");
    QARN_MEANS(compType,
               "What moves the player: the built-in mover, a navigation agent, or a component named by `compName`.");
    QARN_MEANS(compAdd, "Adds the mover component to the player's object when it has none.");
    QARN_MEANS(navMeshSampleDistance,
               "With a navigation agent, how far from the walk's end the nearest point on the navigation mesh is "
               "looked for; 0, the end is used as it is.");
    QARN_MEANS(navMeshSampleAreaMask, "The navigation areas the point looked for may lie in.");
    QARN_MEANS(compName, "The class of the custom mover component, with the custom `compType`.");
    QARN_MEANS(compSpeedMethod, "The custom mover's function that is given the speed.");
    QARN_MEANS(compPositionMethod, "The custom mover's function that is given the position to move to.");
    QARN_MEANS(compStopMethod, "The custom mover's function that stops it.");
    QARN_MEANS(speed, "The speed of the walk, unless the interaction sets its own.");
    QARN_MEANS(blockPlayer, "The player's controls are blocked during the walk.");
    QARN_MEANS(blockCamera, "The camera's controls are blocked during the walk.");
    QARN_MEANS(cancelKeyID, "Input keys that break off the walk, and the interaction with it.");
}

QARN_CLASS(MoveToInteractionComponent, Component) {
    QARN_HOLDS(combatant, interaction, mover);
}

namespace {

Ref<MoveToInteractionSettings> WalkSettings() {
    return Qarn::GameControls()->interaction->moveToInteraction;
}

}  // namespace

void MoveToInteractionSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // A second key for the same field, read after the base so that it has the last word where the
    // data holds both.
    data->Get("ignoreYDistance", ignoreHeightDistance);
}

bool MoveToInteractionSettings::CancelMovement() {
    // One key with input is enough. With an empty list the walk cannot be cancelled by key.
    for (int id : cancelKeyID) {
        if (Qarn::InputKeys()->Get(id)->GetButton()) {
            return true;
        }
    }
    return false;
}

void MoveToInteractionComponent::Init(Ref<Combatant> walker) {
    combatant = walker;
    mover = Make<MoveDriver>();
    mover->Prepare(*WalkSettings(), Object());
}

void MoveToInteractionComponent::MoveToInteraction(Ref<BaseInteraction> target) {
    if (!target) {
        return;
    }
    // A new walk takes the place of one under way, which lifts its blocks first.
    Stop();
    interaction = target;
    bool started = false;
    Vector3 toward = target->GetTransform()->Position();
    if (target->destinationObject) {
        // A destination object is walked to exactly, with no radius or offset, and is forced so
        // that the walk happens even when it leads away from the interaction.
        started = SetDestination(target->destinationObject->GetTransform()->Position(), /*force=*/true);
    } else {
        Vector3 from = GetTransform()->Position();
        float radius = combatant && combatant->Object() ? combatant->Object()->BoxRadius() : 0;
        // The walk ends on the player's side of the interaction, at this distance from it. With a
        // box radius of 0.5 and an offset of 2, the player stops 2.5 short of the interaction's
        // position.
        float distance = radius + target->MoveDestinationOffset();
        Vector3 direction = (from - toward).Normalized();
        started = SetDestination(toward + direction * distance, /*force=*/false);
    }
    // The player is already near enough, or the mover refused. In the second case the blocks are
    // already up, and the `Stop` inside `StartInteraction` lifts them.
    if (!started) {
        StartInteraction();
    }
}

bool MoveToInteractionComponent::SetDestination(Vector3 position, bool force) {
    auto settings = WalkSettings();
    Vector3 target = interaction->GetTransform()->Position();
    // Keeps the player from backing away: standing 2 from the interaction with a walk's end 2.5
    // from it, 2.5 >= 2 and no walk is made. The check comes before any block is raised, so
    // returning here leaves nothing to undo.
    if (!force && VectorHelper::Distance(position, target, settings->ignoreHeightDistance) >=
                      VectorHelper::Distance(GetTransform()->Position(), target, settings->ignoreHeightDistance)) {
        return false;
    }
    for (auto control : Object()->GetComponentsInChildren<BasePlayerControl>()) {
        control->MoveToInteractionStartet(interaction);
    }
    auto control = Qarn::Control();
    if (settings->blockPlayer) {
        // The 1 is matched by the -1 in `Stop`; the camera's block below works the same way.
        control->SetBlockPlayer(1, /*notify=*/true);
    }
    if (settings->blockCamera) {
        control->SetBlockCamera(1, /*notify=*/true);
    }
    // Set before the mover is asked, because `Stop` does nothing without it and the blocks above
    // would stay if `MoveTo` failed.
    isMoving = true;
    // The interaction's own speed counts only when the override is on and a speed is present;
    // otherwise the settings' speed is used.
    auto speed =
        interaction->overrideMoveToSpeed && interaction->moveToSpeed ? interaction->moveToSpeed : settings->speed;
    float speedValue = speed->GetSpeed(combatant);
    destination = position;
    if (settings->compType == MoveComponentType::NavMeshAgent && settings->navMeshSampleDistance > 0) {
        // If no point on the mesh lies within the sample distance, the position asked for stays
        // the destination.
        if (auto onMesh = Navigation::SamplePosition(position, settings->navMeshSampleDistance,
                                                     settings->navMeshSampleAreaMask)) {
            destination = *onMesh;
        }
    }
    return mover && mover->MoveTo(*settings, speedValue, destination);
}

void MoveToInteractionComponent::OnFrame() {
    if (Qarn::Game()->Paused() || !isMoving) {
        return;
    }
    // A target that went away cannot be reached: the walk ends, and with it its blocks.
    if (!interaction) {
        Stop();
        return;
    }
    if (!combatant) {
        return;
    }
    auto settings = WalkSettings();
    if (settings->CancelMovement()) {
        Stop();
        // Cleared without being started, so cancelling the walk gives up the interaction too.
        interaction = {};
        return;
    }
    // With a destination object, arrival is measured to where that object is now; otherwise to the
    // end fixed when the walk began, which may have been shifted onto the mesh.
    Vector3 goal =
        interaction->destinationObject ? interaction->destinationObject->GetTransform()->Position() : destination;
    // The comparison is strict: at the default of 0.1, a player 0.08 away has arrived and one
    // exactly 0.1 away has not.
    if (VectorHelper::Distance(GetTransform()->Position(), goal, settings->ignoreHeightDistance) <
        settings->interactionDistance) {
        StartInteraction();
    }
}

void MoveToInteractionComponent::StartInteraction() {
    // Comes before the event, so the event begins with the blocks of the walk already lifted.
    Stop();
    auto target = interaction;
    // Emptied before `StartEvent` runs: if the event sets off another walk on this component,
    // clearing afterwards would wipe out the new target.
    interaction = {};
    if (target) {
        target->StartEvent(Object());
    }
}

void MoveToInteractionComponent::Stop() {
    // Callers need not know whether a walk is under way. Without this check a call with no walk
    // would send a -1 that no 1 had preceded, upsetting blocks set elsewhere.
    if (!isMoving) {
        return;
    }
    isMoving = false;
    auto settings = WalkSettings();
    if (mover) {
        mover->Stop(*settings);
    }
    auto control = Qarn::Control();
    if (settings->blockPlayer) {
        control->SetBlockPlayer(-1, /*notify=*/true);
    }
    if (settings->blockCamera) {
        control->SetBlockCamera(-1, /*notify=*/true);
    }
}

}  // namespace QarnFramework
