/*
 * Turns a click or touch into a walk by character controller, navigation agent or event mover, and
 * keeps a marker object at the destination. Each frame first asks whether the combatant may move,
 * then reads the pointer, then carries on a walk already accepted. Clicked casts the pointer into
 * the scene and, for an accepted point, stores targetPosition and sets moveToTarget, the two
 * values Pursue works from. An event mover is given the whole trip at once, so it bypasses Pursue.
 * The settings class puts the component on the player and takes it off again.
 */
#include "framework/game/player/mouse_player_controller.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/movers/actor_event_mover.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/player/player_control_meanings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(MousePlayerControlSettings, BaseData) {
    QARN_STORED(mouseTouch, raycastDistance, layerMask, cursorObject, cursorRespawn, cursorOffset, minimumMoveDistance,
                ignoreHeightDistance, mouseMoveType, navMeshSampleDistance, navMeshSampleAreaMask, secureMove,
                secureTime, autoRemoveCursor, autoRemoveCursorTarget, autoStopMove);
    PlayerControlMeaning::MouseKeys<Self>(builder);
    QARN_MEANS(cursorObject, "The object placed as a marker where a click sends the player; none places nothing.");
}

QARN_CLASS(MousePlayerController, BasePlayerControl) {
    QARN_STORED(mouseTouch, raycastDistance, layerMask, cursorObject, cursorRespawn, cursorOffset, minimumMoveDistance,
                ignoreHeightDistance, mouseMoveType, navMeshSampleDistance, navMeshSampleAreaMask, secureMove,
                secureTime, autoRemoveCursor, autoRemoveCursorTarget, autoStopMove);
    QARN_HOLDS(targetCursor, controller, navMeshAgent, mover);
    PlayerControlMeaning::MouseKeys<Self>(builder);
    QARN_MEANS(cursorObject, "The object copied as a marker where a click sends the player; none places nothing.");
}

// Settings

void MousePlayerControlSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Follows BaseData::SetData so that a true useEventMover has the last word on mouseMoveType;
    // false leaves that field alone.
    if (data->GetOr("useEventMover", false)) {
        mouseMoveType = MouseControlMoveType::EventMover;
    }
    data->Get("ignoreYDistance", ignoreHeightDistance);
    cursorObject->Upgrade(data, "cursorObject");
}

void MousePlayerControlSettings::AddPlayerControl(Ref<WorldObject> player) {
    // Picked up before the set-up call, so that a component already on the player keeps its own
    // touch object and the state in it.
    auto existing = player ? player->GetComponent<MousePlayerController>() : nullptr;
    auto ownTouch = existing ? existing->mouseTouch : Make<MouseTouchControl>();
    auto control = SetUpPlayerControl<MousePlayerController, MouseControlOptions>(player, *this);
    if (!control) {
        return;
    }
    // The click keeps its own state in the component, so only its settings are taken over.
    ownTouch->SetData(mouseTouch->GetData());
    control->mouseTouch = ownTouch;
    // Handed over separately because cursorObject is not part of MouseControlOptions: the settings
    // hold an asset source, the component the object itself.
    control->cursorObject = AssetOf(cursorObject);
}

void MousePlayerControlSettings::RemovePlayerControl(Ref<WorldObject> player) {
    if (auto control = player ? player->GetComponent<MousePlayerController>() : nullptr) {
        // The marker is an object of its own in the scene, so it is removed before the component
        // that refers to it, whatever autoRemoveCursor says.
        control->ClearCursor();
        RemovePlayerControlOf(control);
    }
}

// The controller

void MousePlayerController::OnFirstFrame() {
    // Only the handle for the chosen mouseMoveType is fetched. A type changed after the first
    // frame would find its handle null, and the null checks below would then skip the movement.
    if (mouseMoveType == MouseControlMoveType::CharacterController) {
        controller = Object()->GetComponent<CharacterController>();
    } else if (mouseMoveType == MouseControlMoveType::NavMeshAgent) {
        navMeshAgent = Object()->GetComponent<NavMeshAgent>();
        if (navMeshAgent && !navMeshAgent->IsOnNavMesh()) {
            // Switching the agent off and on gives it another chance to bind to the mesh. If it
            // stays off the mesh, AgentOnMesh holds back the speed, destination and stop calls.
            navMeshAgent->SetEnabled(false);
            navMeshAgent->SetEnabled(true);
        }
    }
    // The search starts at the root, so a controller on a child object finds the combatant too.
    // Without one, the status, character speed and secureMove checks are skipped.
    combatant = ComponentHelper::GetCombatant(GetTransform()->Root()->Object());
}

bool MousePlayerController::AgentOnMesh() const {
    return navMeshAgent && navMeshAgent->IsOnNavMesh();
}

// An event mover is not reached from here; StopByStatus and ClearCursor stop it through mover.
void MousePlayerController::StandStill() {
    if (mouseMoveType == MouseControlMoveType::CharacterController && controller) {
        controller->Move({});
    } else if (mouseMoveType == MouseControlMoveType::NavMeshAgent && AgentOnMesh()) {
        navMeshAgent->Stop();
    }
}

void MousePlayerController::RemoveCursor() {
    if (targetCursor) {
        EngineWrapper::Destroy(targetCursor);
        // Emptied so that the next PlaceCursor makes a new copy instead of moving a destroyed one.
        targetCursor = {};
    }
}

void MousePlayerController::ClearCursor() {
    RemoveCursor();
    if (mover) {
        mover->StopMoving();
    }
    moveSpeed = 0;
    moveStopped = true;
    moveToTarget = false;
    if (controller) {
        controller->Move({});
    }
}

void MousePlayerController::PlaceCursor() {
    if (!cursorObject) {
        return;
    }
    // Callers set targetPosition first. A target of (3, 0, 5) with an offset of (0, 0.1, 0) puts
    // the marker at (3, 0.1, 5).
    const Vector3 position = targetPosition + cursorOffset;
    if (targetCursor && !cursorRespawn) {
        targetCursor->GetTransform()->SetPosition(position);
        return;
    }
    RemoveCursor();
    targetCursor = EngineWrapper::Instantiate(cursorObject, position, cursorObject->GetTransform()->Rotation());
}

void MousePlayerController::SetDirection(Vector3 position) {
    auto transform = GetTransform();
    // Looking at the point from the transform's own height keeps the player upright: from (0, 1,
    // 0), a target of (4, 0, 0) is looked at as (4, 1, 0).
    transform->LookAt(Vector3(position.x, transform->Position().y, position.z));
    moveDirection = transform->Forward();
}

void MousePlayerController::OnDisabled() {
    if (autoRemoveCursor) {
        RemoveCursor();
    }
    mouseTouch->Clear();
    StandStill();
}

float MousePlayerController::SmoothedSpeed(float delta) const {
    // Callers store the result back in moveSpeed, so the speed builds up over frames. From 0
    // towards 8 with a smoothing of 10 and frames of 0.02 s, it goes 1.6, 2.88 and so on.
    return Math::Lerp(moveSpeed, runSpeed, speedSmoothing * delta);
}

void MousePlayerController::OnFrame() {
    const float delta = Qarn::Game()->DeltaMovementTime();
    // Tested before the pointer is read, so a click cannot set a destination while the combatant
    // may not move.
    if (combatant && MovementStopped(combatant, moveDead)) {
        StopByStatus();
        return;
    }
    // Refreshed ahead of the click, because WalkByMover works out its travel time from runSpeed.
    if (useCharacterSpeed && combatant) {
        runSpeed = RunSpeedOf(combatant);
    }
    Vector3 point;
    if (mouseTouch->Interacted(point) && !Clicked(point, delta)) {
        return;
    }
    if (moveToTarget) {
        Pursue(delta);
    }
}

void MousePlayerController::StopByStatus() {
    if (autoRemoveCursor) {
        RemoveCursor();
    }
    // moveStopped lets this run once per stop; the next accepted click clears it.
    if (autoStopMove && !moveStopped) {
        if (mover) {
            mover->StopMoving();
        }
        moveSpeed = 0;
        moveStopped = true;
        moveToTarget = false;
        StandStill();
    }
}

bool MousePlayerController::Clicked(Vector3 screenPoint, float delta) {
    // Without a camera there is no ray through the screen, and so nothing is hit.
    auto camera = Qarn::Game()->Camera();
    RaycastOutput hit;
    const Ray ray = camera ? camera->ScreenToRay(screenPoint) : Ray{};
    if (!camera || !RaycastHelper::Raycast(ray.origin, ray.direction, hit, raycastDistance, layerMask)) {
        moveToTarget = false;
        return false;
    }
    // Such zones lie on a layer that casts pass through, so they are tested by the point that was
    // hit and not by the object.
    if (Qarn::Game()->Scene()->WithinNoClickMove(hit.point)) {
        ClearCursor();
        moveToTarget = false;
        return false;
    }
    if (HitsInteraction(hit.transform)) {
        moveToTarget = false;
        return false;
    }
    if (mouseMoveType == MouseControlMoveType::EventMover) {
        WalkByMover(hit.point);
        return false;
    }
    // Restarts the clock that Arrived reads for secureMove. Otherwise a player that had stood idle
    // longer than secureTime would count as arrived straight away.
    if (combatant) {
        if (auto component = combatant->Object()->Component()) {
            component->SetLastMoveTime(Engine::Time::Now());
        }
    }
    if (mouseMoveType == MouseControlMoveType::NavMeshAgent) {
        return WalkByAgent(hit.point, delta);
    }
    moveStopped = false;
    targetPosition = hit.point;
    moveToTarget = true;
    PlaceCursor();
    return true;
}

bool MousePlayerController::HitsInteraction(Ref<Transform> hit) {
    if (!hit) {
        return false;
    }
    for (auto interaction : hit->Object()->GetComponentsInChildren<BaseInteraction>()) {
        // Interactions that start in another way do not hold back the walk.
        if (interaction->startType == EventStartType::Interact) {
            return true;
        }
    }
    return false;
}

void MousePlayerController::WalkByMover(Vector3 point) {
    moveStopped = false;
    targetPosition = point;
    PlaceCursor();
    if (!mover) {
        mover = Object()->GetOrAddComponent<ActorEventMover>();
    }
    const float distance = Vector3::Distance(GetTransform()->Position(), targetPosition);
    // The last argument is the travel time: 12 units at a runSpeed of 8 take 1.5 seconds. A
    // runSpeed of 0 or less passes 0 and avoids the division.
    mover->MoveToPosition(GetTransform(), /*useController=*/true, /*applyGravity=*/true, /*faceDirection=*/true,
                          /*ignoreHeightDistance=*/true, targetPosition, EaseType::Linear,
                          runSpeed > 0 ? distance / runSpeed : 0);
    moveToTarget = false;
}

bool MousePlayerController::WalkByAgent(Vector3 point, float delta) {
    auto ground = Engine::Navigation::SamplePosition(point, navMeshSampleDistance, navMeshSampleAreaMask);
    if (!ground) {
        moveToTarget = false;
        return false;
    }
    moveStopped = false;
    // The sampled spot replaces the clicked one, so the marker and the arrival test both use a
    // point on the mesh.
    targetPosition = *ground;
    moveToTarget = true;
    PlaceCursor();
    if (AgentOnMesh()) {
        moveSpeed = SmoothedSpeed(delta);
        navMeshAgent->speed = moveSpeed;
        // The agent is given its destination only here; Pursue later adjusts its speed or stops
        // it.
        navMeshAgent->SetDestination(targetPosition);
        navMeshAgent->Resume();
    }
    return true;
}

bool MousePlayerController::Arrived() {
    if (VectorHelper::Distance(GetTransform()->Position(), targetPosition, ignoreHeightDistance) <=
        minimumMoveDistance) {
        return true;
    }
    if (!secureMove || !combatant) {
        return false;
    }
    auto component = combatant->Object()->Component();
    // With a secureTime of 0.5 and a last move at 10.0, the walk counts as arrived once the time
    // is past 10.5.
    return component && component->LastMoveTime() + secureTime < Engine::Time::Now();
}

void MousePlayerController::Pursue(float delta) {
    const bool arrived = Arrived();
    if (mouseMoveType == MouseControlMoveType::NavMeshAgent) {
        if (!AgentOnMesh()) {
            return;
        }
        if (!arrived) {
            moveSpeed = SmoothedSpeed(delta);
            navMeshAgent->speed = moveSpeed;
            return;
        }
        moveSpeed = 0;
        navMeshAgent->Stop();
    } else if (mouseMoveType == MouseControlMoveType::CharacterController) {
        if (!controller) {
            return;
        }
        if (!arrived) {
            SetDirection(targetPosition);
            moveSpeed = SmoothedSpeed(delta);
            // Gravity is added as a plain speed before scaling by the frame time. Forward (1, 0,
            // 0) at speed 8 with a gravity of -10 and a frame of 0.02 s moves the player by (0.16,
            // -0.2, 0).
            controller->Move((moveDirection * moveSpeed + Vector3(0, gravity, 0)) * delta);
            return;
        }
        moveSpeed = 0;
        controller->Move({});
    } else {
        return;
    }
    // Reached only on arrival, since the branches above return while the player is still under
    // way.
    if (autoRemoveCursorTarget) {
        RemoveCursor();
    }
}

}  // namespace QarnFramework
