/*
 * Holds the settings of the battle camera together with its state during a battle. The public
 * fields are set up by the project, while the private ones are filled by StartBattle, changed by
 * Tick and the Set methods, and mostly reset by EndBattle. Tick has to be called each frame for
 * timers, looks and circling to go on.
 */
#pragma once

#include "framework/battle/display/display_enums.h"
#include "framework/battle/fwd.h"
#include "framework/game/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// Circles the arena and turns the camera to whoever matters at the moment.
class BattleCameraSettings : public BaseSettings {
    QARN_DECLARE(BattleCameraSettings);

public:
    BattleCameraType type = BattleCameraType::None;
    bool useCombatantCenter = false;
    bool rememberPosition = false;
    float lookAtDamping = 5;
    Vector3 rotationAxis;
    float rotationSpeed = 0;
    bool limitRotation = false;
    Vector3 minRotation;
    Vector3 maxRotation;

    Ref<ToggleKeySetting> toggleKey = MakeDefault();
    bool toggleClearLookTargets = false;
    bool toggleOnlyPlayerChoosing = false;

    bool cameraControlTarget = false;
    // Comes before `cameraControlTargetArena`, which is used only when no combatant is choosing.
    bool cameraControlTargetSelectingPlayer = true;
    bool cameraControlTargetArena = true;
    bool ownControlTargetTransition = false;
    // May be empty, unlike the settings around it that are made by default.
    Ref<CameraControlTargetTransition> controlTargetTransition;

    Ref<LookAtSettings> latestDamage = MakeDefault();
    Ref<LookAtActionBlock> latestDamageActionBlock = MakeDefault();
    Ref<LookAtSettings> latestUser = MakeDefault();
    Ref<LookAtActionBlock> latestUserActionBlock = MakeDefault();
    Ref<LookAtSettings> selectingUser = MakeDefault();
    Ref<LookAtSettings> menuUser = MakeDefault();
    Ref<LookAtSettings> selection = MakeDefault();

    std::string FILENAME() override { return "battleCameraSettings"; }
    void SetData(Ref<DataObject> data) override;
    bool IsNone() const { return type == BattleCameraType::None; }
    bool IsBlockEvents() const { return type == BattleCameraType::BlockEvents; }
    bool IsAllowEvents() const { return type == BattleCameraType::AllowEvents; }

    void StartBattle(Ref<BattleComponent> arena);
    void EndBattle();
    void Tick();

    void SetLatestDamage(Ref<Transform> user, Ref<Transform> target);
    void SetLatestUser(Ref<Transform> user, Ref<Transform> target);
    void SetSelectingUser(Ref<Transform> user, Ref<Transform> target);
    void SetMenuUser(Ref<Transform> user, Ref<Transform> target);
    void SetSelection(Ref<Transform> user, Ref<Transform> target);
    void ClearLookTargets();
    void SetCameraControlTarget();
    /// Nests: each `true` needs its `false`.
    void BlockedByAnimation(bool block);
    bool ToggleState() const { return toggleState; }
    void SetToggleState(bool value);
    void SetToggleStartState();

private:
    // True during a battle while the looks are switched on.
    bool CanLook() const;
    void TickTimeouts();
    void ReturnToRememberedPose();
    void Rotate();

    bool activated = false;
    // Not touched by StartBattle or EndBattle, so it outlasts a battle.
    bool toggleState = true;
    // The number of open blocks; Tick moves the camera only at 0.
    int blockedByAnimation = 0;
    Ref<BattleComponent> battleComponent;
    Ref<Transform> camera;
    Ref<Camera> cameraComponent;

    // Tells Tick that a look has moved the camera and that its end has to lead back to the
    // remembered pose.
    bool lookingAtSomething = false;
    bool forceReset = false;
    // The class of the last simple look, from 0 to 2, and not its place in the list of looks; -1
    // is none.
    int lastLookAtIndex = -1;
    // The pose to return to: the one from StartBattle, or with `rememberPosition` the one after
    // the latest circling.
    Vector3 lastPos;
    Quaternion lastRot = Quaternion::Identity();
    float lastFoV = 40;
    // The working copy of `rotationAxis`, whose components change sign at the limits.
    Vector3 useRotationAxis;
    Vector3 startRotationAxis;

    // Seconds left for each look; zero or less means that no timer runs.
    float damageTimeout = -1;
    float userTimeout = -1;
    float selectingUserTimeout = -1;
    float menuTimeout = -1;
    float selectionTimeout = -1;
};

}  // namespace QarnFramework
