/*
 * Turns the battle camera to the combatants that matter and circles it around the arena or the
 * combatants' centre. StartBattle takes the game camera and its pose, and the Set methods then
 * start looks, each of which clears the others and their timers. Tick reads the toggle key, runs
 * the timers, and then either follows a look or goes back to the remembered pose, circling on from
 * there. EndBattle drops the camera and the looks, after which Tick and the Set methods do nothing
 * until the next StartBattle.
 */
#include "framework/battle/display/battle_camera_settings.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/look_at_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(BattleCameraSettings, BaseSettings) {
    QARN_STORED(type, useCombatantCenter, rememberPosition, lookAtDamping, rotationAxis, rotationSpeed, limitRotation,
                minRotation, maxRotation, toggleKey, toggleClearLookTargets, toggleOnlyPlayerChoosing,
                cameraControlTarget, cameraControlTargetSelectingPlayer, cameraControlTargetArena,
                ownControlTargetTransition, controlTargetTransition, latestDamage, latestDamageActionBlock, latestUser,
                latestUserActionBlock, selectingUser, menuUser, selection);
    QARN_HOLDS(battleComponent, camera, cameraComponent);
    QARN_MEANS(
        type,
        "What the battle camera does: nothing; looks at the battle while battle animations leave the camera alone, "
        "unless one ignores the block; or lets battle animations move the camera, with no looks of its own.");
    QARN_MEANS(useCombatantCenter,
               "The camera circles the centre of the combatants in battle in place of the battle arena.");
    QARN_MEANS(rememberPosition,
               "The camera's place, turn and field of view are remembered each frame, and a look returns to them.");
    QARN_MEANS(lookAtDamping, "How quickly the camera turns towards what it looks at.");
    QARN_MEANS(rotationAxis, "The axis the camera circles the battle around.");
    QARN_MEANS(rotationSpeed, "Degrees a second the camera circles the battle; 0, it stands still.");
    QARN_MEANS(limitRotation, "The circling turns back at `minRotation` and `maxRotation`.");
    QARN_MEANS(minRotation, "How far the camera may turn on each axis one way, with `limitRotation`.");
    QARN_MEANS(maxRotation, "How far the camera may turn on each axis the other way, with `limitRotation`.");
    QARN_MEANS(toggleKey,
               "The input key that switches the battle camera's looks on and off, and whether they start on.");
    QARN_MEANS(toggleClearLookTargets, "Switching the looks off also drops what the camera was looking at.");
    QARN_MEANS(toggleOnlyPlayerChoosing, "`toggleKey` works only while a player's combatant chooses.");
    QARN_MEANS(cameraControlTarget, "Gives the camera control a battle target of its own to follow.");
    QARN_MEANS(cameraControlTargetSelectingPlayer,
               "The camera control follows the player's combatant that is choosing.");
    QARN_MEANS(cameraControlTargetArena, "Without a choosing combatant, the camera control follows the battle arena.");
    QARN_MEANS(ownControlTargetTransition,
               "Changes the camera control's target by `controlTargetTransition` in place of the game controls' one.");
    QARN_MEANS(controlTargetTransition,
               "How the camera control moves to a new target, with `ownControlTargetTransition`.");
    QARN_MEANS(latestDamage, "How the camera looks at the latest target that was hit.");
    QARN_MEANS(latestDamageActionBlock, "Actions for which the camera does not look at the hit target.");
    QARN_MEANS(latestUser, "How the camera looks at the latest combatant that acted.");
    QARN_MEANS(latestUserActionBlock, "Actions for which the camera does not look at the user.");
    QARN_MEANS(selectingUser, "How the camera looks at the combatant that is choosing.");
    QARN_MEANS(menuUser, "How the camera looks at the combatant choosing in its open battle menu.");
    QARN_MEANS(
        selection,
        "How the camera looks at the selected target while targets are chosen; it comes before every other look.");
}

void CamPosRotation::Rotate(Ref<Transform> cameraTransform, Vector3 position) const {
    // Scaling by the frame's time keeps the turn independent of the frame rate: a speed of 30 over
    // a frame of 0.02 seconds turns by 0.6.
    if (speed != 0 && cameraTransform) {
        cameraTransform->RotateAround(position, axis, speed * Engine::Time::Delta());
    }
}

// Older data only knew whether battle animations may move the camera.
void BattleCameraSettings::SetData(Ref<DataObject> data) {
    // The base class loads first, so that the key read below can override the type it has set. A
    // false or absent key leaves the loaded type alone.
    BaseSettings::SetData(data);
    if (data->GetOr("blockEventCams", false)) {
        type = BattleCameraType::BlockEvents;
    }
}

// The battle

void BattleCameraSettings::StartBattle(Ref<BattleComponent> arena) {
    battleComponent = arena;
    // Rotate flips components of this copy at the limits, so the setting itself stays as it was
    // stored.
    useRotationAxis = rotationAxis;
    startRotationAxis = Vector3();
    lookingAtSomething = false;
    // Without a game camera the battle still starts, but `camera` stays empty and Tick moves
    // nothing.
    if (auto gameCamera = Qarn::Game()->Camera()) {
        cameraComponent = gameCamera;
        camera = gameCamera->GetTransform();
        // This pose is what a look returns to for the whole battle when `rememberPosition` is off,
        // because Tick then never replaces it.
        lastPos = camera->Position();
        lastRot = camera->Rotation();
        lastFoV = gameCamera->fieldOfView;
        // The limits in Rotate are measured from these angles, not from zero.
        startRotationAxis = camera->EulerAngles();
    }
    ClearLookTargets();
    SetCameraControlTarget();
    // A block left open by an earlier battle must not hold the camera in this one.
    blockedByAnimation = 0;
    forceReset = false;
    lastLookAtIndex = -1;
    activated = true;
}

// Lets go of the scene's objects, so that none of them is held past the battle. The toggle state
// is kept and carries over to the next battle unless it is set again.
void BattleCameraSettings::EndBattle() {
    lookingAtSomething = false;
    forceReset = false;
    activated = false;
    blockedByAnimation = 0;
    camera = {};
    cameraComponent = {};
    ClearLookTargets();
    battleComponent = {};
    lastLookAtIndex = -1;
    lastPos = Vector3();
    lastRot = Quaternion::Identity();
}

// The looks

namespace {

/// Starts a look when it passes its checks; a look that the tick shows hands the control its battle target.
void CameraSetLook(BattleCameraSettings& settings, Ref<LookAtSettings> look, float& timeout, Ref<Transform> camera,
                   Ref<Camera> component, Ref<Transform> user, Ref<Transform> target) {
    // The check comes before the clearing, so a look that is refused leaves the running one in
    // place.
    if (!look->CheckTarget(component, user, target)) {
        return;
    }
    // This also sets every timer to -1, so it has to come before SetTarget, which is handed the
    // timer of the new look.
    settings.ClearLookTargets();
    if (!look->SetTarget(camera, user, target, timeout)) {
        settings.SetCameraControlTarget();
    }
}

}  // namespace

// A look starts only during a battle and while the looks are switched on. The five setters below
// all ask this first.
bool BattleCameraSettings::CanLook() const {
    return activated && toggleState;
}

// TickTimeouts calls this too, with an empty user and target, when `damageTimeout` runs out. The
// other four setters are used the same way with their own timers.
void BattleCameraSettings::SetLatestDamage(Ref<Transform> user, Ref<Transform> target) {
    if (CanLook()) {
        CameraSetLook(*this, latestDamage, damageTimeout, camera, cameraComponent, user, target);
    }
}

void BattleCameraSettings::SetLatestUser(Ref<Transform> user, Ref<Transform> target) {
    if (CanLook()) {
        CameraSetLook(*this, latestUser, userTimeout, camera, cameraComponent, user, target);
    }
}

void BattleCameraSettings::SetSelectingUser(Ref<Transform> user, Ref<Transform> target) {
    if (CanLook()) {
        CameraSetLook(*this, selectingUser, selectingUserTimeout, camera, cameraComponent, user, target);
    }
}

void BattleCameraSettings::SetMenuUser(Ref<Transform> user, Ref<Transform> target) {
    if (CanLook()) {
        CameraSetLook(*this, menuUser, menuTimeout, camera, cameraComponent, user, target);
    }
}

void BattleCameraSettings::SetSelection(Ref<Transform> user, Ref<Transform> target) {
    if (CanLook()) {
        CameraSetLook(*this, selection, selectionTimeout, camera, cameraComponent, user, target);
    }
}

void BattleCameraSettings::ClearLookTargets() {
    for (auto look : {latestDamage, latestUser, selectingUser, menuUser, selection}) {
        look->AssignTarget({});
    }
    // TickTimeouts counts only timers above zero, so -1 stands for a timer that is not running.
    damageTimeout = -1;
    userTimeout = -1;
    selectingUserTimeout = -1;
    menuTimeout = -1;
    selectionTimeout = -1;
}

void BattleCameraSettings::SetCameraControlTarget() {
    // With type None the camera control keeps whatever target it has.
    if (!cameraControlTarget || IsNone()) {
        return;
    }
    Ref<WorldObject> target;
    auto battle = Qarn::Battle();
    // The choosing combatant comes before the arena. If neither is wanted or there is none, an
    // empty target is passed on.
    auto choosing = cameraControlTargetSelectingPlayer ? battle->SelectingCombatant() : Ref<Combatant>();
    if (choosing) {
        target = choosing->WorldObject();
    } else if (cameraControlTargetArena && battle->BattleArena()) {
        target = battle->BattleArena()->WorldObject();
    }
    // An empty transition leaves the change to the one of the game controls.
    Qarn::Control()->SetCameraControlTarget(
        target, ownControlTargetTransition ? controlTargetTransition : Ref<CameraControlTargetTransition>());
}

void BattleCameraSettings::BlockedByAnimation(bool block) {
    // Blocks are counted, not switched: after true, true, false the count is 1 and the camera is
    // still held.
    blockedByAnimation += block ? 1 : -1;
    // Set on blocking as well as on unblocking. Tick does not get as far as using it while the
    // count is not 0, so the return to the remembered pose happens once the last animation has let
    // go.
    forceReset = true;
}

void BattleCameraSettings::SetToggleState(bool value) {
    if (value == toggleState) {
        return;
    }
    toggleState = value;
    // Only switching off during a battle drops the looks; switching on waits for the next Set call
    // to start one.
    if (activated && toggleClearLookTargets && !toggleState) {
        ClearLookTargets();
        SetCameraControlTarget();
    }
}

void BattleCameraSettings::SetToggleStartState() {
    // Takes over the state directly, without clearing looks as SetToggleState would.
    toggleState = toggleKey->toggleStartState;
}

// Each frame

void BattleCameraSettings::Tick() {
    if (!activated) {
        return;
    }
    if (!toggleOnlyPlayerChoosing || Qarn::Battle()->HasChoosingPlayer()) {
        // The key changes `toggleState` in place, so the old value is kept to notice the frame in
        // which the looks go off.
        const bool before = toggleState;
        toggleKey->GetToggleState(toggleState);
        if (toggleClearLookTargets && before && !toggleState) {
            ClearLookTargets();
            SetCameraControlTarget();
        }
    }
    // While the looks are off the timers stand still too, and the camera neither circles nor
    // returns.
    if (!toggleState) {
        return;
    }
    // The timers run before the test below, so they go on even while an animation holds the
    // camera.
    TickTimeouts();
    // The camera is moved from here only while the control reports it as blocked, the type is
    // BlockEvents, no animation holds it and there is a camera at all.
    if (!Qarn::Control()->CameraBlocked() || !IsBlockEvents() || blockedByAnimation != 0 || !camera) {
        return;
    }
    // The first look that has a target wins, the selection before everything else.
    struct Look {
        Ref<LookAtSettings> settings;
        // Looks of one class follow each other without a return to the remembered pose: going from
        // the choosing user to the menu user stays in class 1, while going on to the latest damage
        // changes to 2.
        int lookClass;
    };
    const Look looks[] = {{selection, 0}, {selectingUser, 1}, {menuUser, 1}, {latestDamage, 2}, {latestUser, 2}};
    int lookClass = -1;
    bool simpleChosen = false;
    for (const auto& look : looks) {
        if (!look.settings->Target() || !look.settings->CheckCamPos()) {
            continue;
        }
        // Such a look has its own camera pose. Returning here skips the remembering below, so that
        // pose never overwrites the one to go back to.
        if (!look.settings->IsSimpleLook()) {
            look.settings->Rotate(camera);
            lookingAtSomething = true;
            // With -1, the next simple look counts as a change of class and starts from the
            // remembered pose.
            lastLookAtIndex = -1;
            return;
        }
        const Quaternion wanted = VectorHelper::LookAt(camera->Position(), look.settings->Target()->Position());
        // Turns by a share of the angle that is left, so the camera slows down as it gets there: a
        // damping of 5 over a frame of 0.02 seconds covers a tenth of it.
        camera->SetRotation(Quaternion::Slerp(camera->Rotation(), wanted, lookAtDamping * Engine::Time::Delta()));
        lookingAtSomething = true;
        lookClass = look.lookClass;
        simpleChosen = true;
        break;
    }
    // Three cases lead back to the remembered pose: an animation has let go, a simple look of
    // another class has begun, or the last look has ended. In the second case the return undoes
    // the turn made just above, and the turning goes on from the next frame.
    if (forceReset || (simpleChosen && lookClass != lastLookAtIndex) || (!simpleChosen && lookingAtSomething)) {
        ReturnToRememberedPose();
    }
    // The circling goes on during simple looks as well; only looks with their own camera pose skip
    // it.
    Rotate();
    // Remembered after the circling, so that a later return does not throw away the way already
    // travelled.
    if (rememberPosition) {
        lastPos = camera->Position();
        lastRot = camera->Rotation();
        if (cameraComponent) {
            lastFoV = cameraComponent->fieldOfView;
        }
    }
    // Stays -1 when no look was chosen, so the next simple look is a change of class.
    lastLookAtIndex = lookClass;
}

void BattleCameraSettings::TickTimeouts() {
    const float delta = Engine::Time::Delta();
    using Setter = void (BattleCameraSettings::*)(Ref<Transform>, Ref<Transform>);
    const std::pair<float*, Setter> timeouts[] = {
        {&damageTimeout, &BattleCameraSettings::SetLatestDamage},
        {&userTimeout, &BattleCameraSettings::SetLatestUser},
        {&selectingUserTimeout, &BattleCameraSettings::SetSelectingUser},
        {&menuTimeout, &BattleCameraSettings::SetMenuUser},
        {&selectionTimeout, &BattleCameraSettings::SetSelection},
    };
    // The timers are reached through pointers, so a setter that clears the looks also stops the
    // timers that are still to come in this loop.
    for (auto [timeout, setter] : timeouts) {
        if (*timeout > 0) {
            *timeout -= delta;
            // Happens once for each timer: 0.01 seconds left less a frame of 0.02 gives -0.01, and
            // from then on the test above skips it.
            if (*timeout <= 0) {
                (this->*setter)({}, {});
            }
        }
    }
}

void BattleCameraSettings::ReturnToRememberedPose() {
    // Needs a camera; Tick has checked for one before it calls this.
    camera->SetPositionAndRotation(lastPos, lastRot);
    if (cameraComponent) {
        cameraComponent->fieldOfView = lastFoV;
    }
    // Cleared so that the end of a look leads back once and not in each frame that follows.
    lookingAtSomething = false;
    forceReset = false;
}

// Circles the pivot, and turns back at the limits.
void BattleCameraSettings::Rotate() {
    if (rotationSpeed == 0) {
        return;
    }
    Ref<WorldObject> pivot;
    // With `useCombatantCenter` the arena is no fallback: without a centre the camera does not
    // circle.
    if (useCombatantCenter) {
        pivot = Qarn::Battle()->GetCombatantCenter();
    } else if (battleComponent) {
        pivot = battleComponent->WorldObject();
    }
    if (!pivot) {
        return;
    }
    camera->RotateAround(pivot->GetTransform()->Position(), useRotationAxis, rotationSpeed * Engine::Time::Delta());
    if (!limitRotation) {
        return;
    }
    // How far the camera has turned on each axis since StartBattle.
    Vector3 turned = camera->EulerAngles() - startRotationAxis;
    // Euler angles wrap at 360, so a small turn backwards can read as a large one forwards, such
    // as 350 in place of -10. The difference is brought into range before it meets the limits.
    VectorHelper::SecureVector(turned, -190, 190, 360);
    for (int axis = 0; axis < 3; axis++) {
        // Tested after the turn, so the camera can pass a limit by part of a frame's step. An axis
        // with both limits at 0 meets this in every frame, which changes nothing where its
        // component of the rotation axis is 0.
        if (turned[axis] <= minRotation[axis] || turned[axis] >= maxRotation[axis]) {
            useRotationAxis[axis] = -useRotationAxis[axis];
        }
    }
}

}  // namespace QarnFramework
