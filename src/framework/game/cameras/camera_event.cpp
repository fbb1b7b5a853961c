/*
 * Moves a camera to a set place for the player in a trigger and can put it back afterwards. The
 * trigger callbacks do not start the event themselves but add it to or remove it from the control
 * handler. StartEvent blocks the camera's controls, saves the view if it is to be restored, and
 * then glides, jumps or leaves the placing to OnFrame. EndEvent stops the glide, restores the view
 * and lifts the block. `eventActive` ties these together, so that each block is lifted once.
 */
#include "framework/game/cameras/camera_event.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/events/movers/scene_movers.h"
#include "framework/game/cameras/camera_position.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(CameraEvent, Component) {
    QARN_STORED(mainCamera, cameraTag, cameraName, inBlockedControls, onObject, placementObject, foV, lookAt);
    QARN_STORED_WITH(camPosID, Id(QarnDataType::CameraPosition));
    QARN_STORED(resetPosition, useEventObject, updatePosition, interpolate, easeType, time);
    QARN_MEANS(mainCamera,
               "The game's main camera is the one moved; off, the first camera whose object `cameraName` names, or "
               "that has it as a tag with `cameraTag`.");
    QARN_MEANS(cameraTag, "Without `mainCamera`, `cameraName` is a tag the camera's object has; off, its name.");
    QARN_MEANS(cameraName, "Without `mainCamera`, the name, or with `cameraTag` the tag, of the camera's object.");
    QARN_MEANS(inBlockedControls,
               "The player entering or leaving the trigger moves the camera, and `updatePosition` follows, even "
               "while the controls are blocked; off, not then.");
    QARN_MEANS(onObject,
               "The camera takes the place, turn and `foV` of `placementObject`; off, the camera position "
               "`camPosID` around the player or the event's object.");
    QARN_MEANS(placementObject, "With `onObject`, the object whose place and turn the camera takes.");
    QARN_MEANS(foV, "With `onObject`, the field of view the camera takes.");
    QARN_MEANS(lookAt,
               "With `onObject`, the camera ends facing the player group's leader; a glide with `interpolate` does not "
               "turn it.");
    QARN_MEANS(camPosID, "Without `onObject`, the camera position the camera takes around its target.");
    QARN_MEANS(resetPosition,
               "When the player leaves, the camera goes back to the place, turn and field of view it had on "
               "entering; off, it stays where the event left it.");
    QARN_MEANS(useEventObject,
               "Without `onObject`, the camera position is taken around this object; off, around the player "
               "group's leader.");
    QARN_MEANS(updatePosition,
               "The camera takes its place again every frame while the player is inside, with no glide; off, once "
               "on entering.");
    QARN_MEANS(interpolate, "The camera glides to its place over `time` with `easeType`; off, it jumps there.");
    QARN_MEANS(easeType, "With `interpolate`, how the glide speeds up and slows down.");
    QARN_MEANS(time, "With `interpolate`, the seconds the glide takes; 0 jumps at once.");
    QARN_HOLDS(foundCamera, cameraPosition, mover);
}

namespace {

/// The transform of the active group's leader, when it is in the scene.
Ref<Transform> LeaderTransform() {
    // The group, its leader and the leader's object can each be missing; the result is then null,
    // and callers leave the camera where it is.
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : nullptr;
    auto object = leader ? leader->WorldObject() : nullptr;
    return object ? object->GetTransform() : nullptr;
}

}  // namespace

Ref<Camera> CameraEvent::GetCamera() {
    // A camera once found is kept, so later changes to `cameraName` have no effect; a search that
    // finds nothing is repeated at the next call.
    if (foundCamera) {
        return foundCamera;
    }
    if (mainCamera) {
        foundCamera = Qarn::Game()->Camera();
    } else {
        for (auto camera : Camera::All()) {
            auto object = camera->Object();
            if (cameraTag ? object->HasTag(cameraName) : object->Name() == cameraName) {
                foundCamera = camera;
                break;
            }
        }
    }
    return foundCamera;
}

bool CameraEvent::PlayerAllowed(Ref<WorldObject> entering) {
    auto player = Qarn::Game()->GetPlayer();
    // The collider's own object must be the player's object, so other objects that cross the
    // trigger are ignored.
    return player && entering == player && (inBlockedControls || !Qarn::Control()->Blocked());
}

void CameraEvent::OnTriggerEnter(Ref<Collider> other) {
    if (other && PlayerAllowed(other->Object())) {
        Qarn::Control()->AddCameraEvent(this);
    }
}

void CameraEvent::OnTriggerExit(Ref<Collider> other) {
    if (other && PlayerAllowed(other->Object())) {
        Qarn::Control()->RemoveCameraEvent(this);
    }
}

void CameraEvent::OnTriggerEnter2D(Ref<Collider2D> other) {
    if (other && PlayerAllowed(other->Object())) {
        Qarn::Control()->AddCameraEvent(this);
    }
}

void CameraEvent::OnTriggerExit2D(Ref<Collider2D> other) {
    if (other && PlayerAllowed(other->Object())) {
        Qarn::Control()->RemoveCameraEvent(this);
    }
}

Ref<CameraPosition> CameraEvent::CameraPositionEntry() {
    // Kept after the first lookup because `updatePosition` asks for it each frame.
    if (!cameraPosition) {
        cameraPosition = Qarn::CameraPositions()->Get(camPosID);
    }
    return cameraPosition;
}

void CameraEvent::StartEvent() {
    if (eventActive) {
        return;
    }
    // This 1 is matched by a -1 in EndEvent or OnDestroyed. The check of `eventActive` above keeps
    // a second start from adding another block.
    Qarn::Control()->SetBlockCamera(1, /*notify=*/true);
    // Set before the camera is looked for, so that EndEvent still lifts the block when no camera
    // was found.
    eventActive = true;
    auto camera = GetCamera();
    if (!camera) {
        return;
    }
    auto view = camera->GetTransform();
    // The view has to be saved before anything below moves the camera, or the event's own place
    // would be restored later.
    if (resetPosition) {
        initPos = view->Position();
        initRot = view->Rotation();
        initFoV = camera->fieldOfView;
    }
    // OnFrame does the placing in this mode, so a glide started here would compete with it for the
    // camera.
    if (updatePosition) {
        return;
    }
    if (interpolate && time > 0) {
        Glide(view);
    } else {
        UseCamPos();
    }
}

// Hands the goal to the mover and returns at once. Without a target or a placement object no glide
// starts, and the camera stays put.
void CameraEvent::Glide(Ref<Transform> view) {
    if (!onObject) {
        auto target = useEventObject ? GetTransform() : LeaderTransform();
        if (target) {
            auto entry = Qarn::CameraPositions()->Get(camPosID);
            Mover()->SetTargetData(entry, view, target, easeType, time);
        }
    } else if (placementObject) {
        auto placement = placementObject->GetTransform();
        Mover()->SetTargetData(placement->Position(), placement->Rotation(), foV, view, easeType, time);
    }
}

Ref<CameraEventMover> CameraEvent::Mover() {
    // The mover is added when a glide first needs it, so an event that jumps does not put one on
    // its object.
    if (!mover) {
        mover = Object()->GetOrAddComponent<CameraEventMover>();
    }
    return mover;
}

void CameraEvent::UseCamPos() {
    auto camera = GetCamera();
    if (!camera) {
        return;
    }
    auto view = camera->GetTransform();
    if (!onObject) {
        auto target = useEventObject ? GetTransform() : LeaderTransform();
        if (target && CameraPositionEntry()) {
            CameraPositionEntry()->Use(view, target);
        }
    } else if (placementObject) {
        auto placement = placementObject->GetTransform();
        view->SetPositionAndRotation(placement->Position(), placement->Rotation());
        camera->fieldOfView = foV;
        // Turning comes after placing, because the direction to the leader depends on where the
        // camera now stands; it replaces the turn taken from the placement object.
        if (auto leader = lookAt ? LeaderTransform() : nullptr) {
            view->LookAt(leader);
        }
    }
}

void CameraEvent::OnFrame() {
    // While the controls are blocked and `inBlockedControls` is off, the camera rests at its last
    // place, and the updates resume after the block.
    if (eventActive && updatePosition && (inBlockedControls || !Qarn::Control()->Blocked())) {
        UseCamPos();
    }
}

void CameraEvent::EndEvent() {
    if (!eventActive) {
        return;
    }
    // The glide must stop before the view is restored, or it could move the camera away again.
    if (mover) {
        mover->Stop();
    }
    auto camera = GetCamera();
    if (resetPosition && camera) {
        camera->GetTransform()->SetPositionAndRotation(initPos, initRot);
        camera->fieldOfView = initFoV;
    }
    // Outside the camera check, since StartEvent adds the block even without a camera.
    Qarn::Control()->SetBlockCamera(-1, /*notify=*/true);
    eventActive = false;
}

void CameraEvent::OnDestroyed() {
    // An inactive event has no block to lift, and once the framework has shut down there is no
    // control handler to call.
    if (!eventActive || !Qarn::Initialized()) {
        return;
    }
    Qarn::Control()->SetBlockCamera(-1, /*notify=*/true);
    // Cleared before the event is removed from the handler, so that an EndEvent call during the
    // removal would return at once and not lift the block twice.
    eventActive = false;
    Qarn::Control()->RemoveCameraEvent(this);
}

}  // namespace QarnFramework
