/*
 * Holds the settings that shape a camera look: the look itself, the positions it can use, the
 * limits on its target and the actions it ignores. LookAtSettings asks its LookAtRequirement in
 * CheckTarget. It also keeps the current target and the last picked position between calls, so one
 * object describes one running look at a time.
 */
#pragma once

#include "framework/battle/display/display_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// A camera position, and how the camera circles its target from there.
class CamPosRotation : public BaseData {
    QARN_DECLARE(CamPosRotation);

public:
    int camPosID = 0;
    Vector3 axis;
    float speed = 0;

    void Rotate(Ref<Transform> camera, Vector3 position) const;
};

/// How the battle camera reacts to one kind of happening.
class LookAtSettings : public BaseData {
    QARN_DECLARE(LookAtSettings);

public:
    bool enable = false;
    float time = 0;
    float chance = 100;
    CameraLookAtType type = CameraLookAtType::CameraPosition;
    bool targetArena = false;
    std::string pathToChild;
    Ref<LookAtRequirement> requirement = MakeDefault();
    List<Ref<CamPosRotation>> camPos;
    bool cameraControlTargetReset = false;
    bool ownControlTargetTransition = false;
    // Needed only with ownControlTargetTransition; otherwise Set passes an empty one.
    Ref<CameraControlTargetTransition> controlTargetTransition;
    Ref<AssetSource<QarnGameEvent>> eventAsset = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool IsSimpleLook() const { return type == CameraLookAtType::SimpleLook; }
    bool IsCameraPosition() const { return type == CameraLookAtType::CameraPosition; }
    bool IsCameraControlTarget() const { return type == CameraLookAtType::CameraControlTarget; }
    bool IsGameEvent() const { return type == CameraLookAtType::GameEvent; }

    Ref<Transform> Target() const { return target; }
    void AssignTarget(Ref<Transform> value);
    /// Whether a new look at `candidate` should start.
    bool CheckTarget(Ref<Camera> camera, Ref<Transform> user, Ref<Transform> candidate) const;
    // Writes timeout only when there is a target and time is above 0, so the caller must give it a
    // value beforehand.
    bool SetTarget(Ref<Transform> camera, Ref<Transform> user, Ref<Transform> value, float& timeout);
    bool Set(Ref<Transform> camera, Ref<Transform> user);
    // True as well for the types that use no camera position.
    bool CheckCamPos() const;
    void Rotate(Ref<Transform> camera) const;

private:
    // Written by Set when it picks a position. Before the first pick it is 0, so Rotate and
    // CheckCamPos then go by the first entry.
    int index = 0;
    // Null until one is assigned. With a pathToChild it is the child and not the transform that
    // was passed in.
    Ref<Transform> target;
};

/// Limits a look to targets at some distance, or away from the middle of the view.
class LookAtRequirement : public BaseData {
    QARN_DECLARE(LookAtRequirement);

public:
    bool useMinDistance = false;
    float minDistance = 1;
    bool useMaxDistance = false;
    float maxDistance = 10;
    bool ignoreHeightDistance = true;
    BattleCameraDistanceOrigin distanceOrigin = BattleCameraDistanceOrigin::User;
    bool useViewport = false;
    // Measured from the middle at 0.5: a limit of 0.25 is exceeded left of 0.25 and right of 0.75.
    float horizontalViewport = 0.25f;
    float verticalViewport = 0.25f;

    bool Check(Ref<Camera> camera, Ref<Transform> user, Ref<Transform> target) const;
    bool CheckDistance(Ref<Transform> user, Ref<Transform> target) const;
    bool CheckViewport(Ref<Camera> camera, Ref<Transform> target) const;
};

/// The actions that a look ignores.
class LookAtActionBlock : public BaseData {
    QARN_DECLARE(LookAtActionBlock);

public:
    bool blockBaseAttack = false;
    bool blockCounterAttack = false;
    bool blockDefend = false;
    bool blockEscape = false;
    bool blockDeath = false;
    bool blockNone = false;
    bool blockChangeMember = false;
    bool blockJoin = false;
    bool blockGridMove = false;
    bool blockAbilities = false;
    // Asked only while blockAbilities is false.
    Ref<LimitAbility> blockAbilityUse = MakeDefault();
    bool blockItems = false;
    Ref<LimitItem> blockItemUse = MakeDefault();

    bool IsBlocked(Ref<BaseAction> action) const;
};

}  // namespace QarnFramework
