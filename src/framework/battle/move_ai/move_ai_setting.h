#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/battle/move_ai/move_driver.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A move event that may run while a combatant has nothing to do.
class IdleBehaviour : public BaseData {
    QARN_DECLARE(IdleBehaviour);

public:
    Ref<AssetSource<QarnMoveEvent>> eventAsset = MakeDefault();
    float chance = 100;

    void SetData(Ref<DataObject> data) override;

    /// Empty when the chance fails.
    Ref<QarnMoveEvent> GetEvent();
};

/// How a combatant moves about by itself: idling, patrolling, following, and reacting to those it detects.
class MoveAISetting : public BaseIndexData, public MoverChoice {
    QARN_DECLARE(MoveAISetting);

public:
    std::string name;
    MoveAIUseMode useMode = MoveAIUseMode::Auto;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool useMoveRange = false;
    Ref<RangeValue> moveRange;

    bool autoStop = true;
    float stopDistance = 0.5f;
    float stopTime = 0.5f;
    bool stopClear = false;

    Ref<MoveSpeed> followSpeed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);
    Ref<MoveSpeed> giveWaySpeed = Make<MoveSpeed>(MoveSpeedType::Walk, 5.0f);
    Ref<MoveSpeed> huntingSpeed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);
    Ref<MoveSpeed> fleeSpeed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);
    Ref<MoveSpeed> protectionSpeed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);
    Ref<MoveSpeed> waypointSpeed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);
    Ref<MoveSpeed> pointOfInterestSpeed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);

    // Waypoints and idling
    float waypointStopDistance = 0.1f;
    bool waypointIgnoreRadius = false;
    float waypointResetTime = 1;
    bool randomPatrol = false;
    float patrolRadius = 20;
    bool patrolFromCurrent = false;
    bool usePointsOfInterest = true;
    List<std::string> pointOfInterestTag;
    bool useIdle = false;
    bool idleRandom = false;
    List<Ref<IdleBehaviour>> idleBehaviour;

    // The leader
    bool followLeader = false;
    bool followNextInLine = false;
    bool leaderStopHunt = true;
    bool leaderNoWaypoint = true;
    Ref<RangeValue> followLeaderRange =
        Make<RangeValue>(5.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f);
    bool giveWay = false;
    Ref<RangeValue> giveWayRange = Make<RangeValue>(1.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f);
    bool autoRespawn = false;
    Ref<RangeValue> autoRespawnRange =
        Make<RangeValue>(50.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f);
    bool leaderPriority = false;
    Ref<RangeValue> leaderPriorityRange =
        Make<RangeValue>(10.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f);

    // Detection. A target index of -1 means all selected targets.
    bool useDetection = false;
    bool useGroupDetection = false;
    bool detectOnlyLeader = false;
    bool detectOnDamage = false;
    bool detectAttackAllies = false;
    float detectionTimeout = 1;
    bool detectGroupTargets = false;
    int groupTargetIndex = -1;
    bool groupTargetInRange = false;
    bool detectIndividualTargets = false;
    int individualTargetIndex = -1;
    bool individualTargetInRange = false;
    bool selectedTargetNoDetection = false;
    Ref<RangeValue> detectionRange =
        Make<RangeValue>(20.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f);
    Needed detectionNeeded = Needed::One;
    List<Ref<MoveDetection>> detection;
    Ref<MoveAITargetPositionCheck> targetPositionCheck = MakeDefault();

    Ref<MoveAIHunting> hunting = MakeDefault();
    Ref<MoveAIFlee> flee = MakeDefault();
    Ref<MoveAICaution> caution = MakeDefault();
    Ref<MoveAIProtection> protection = MakeDefault();

    MoveAISetting() = default;
    explicit MoveAISetting(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;

    Ref<MoveAIComponent> AddAIMover(Ref<Combatant> combatant);
    /// Advances the index whether or not there is an event to run.
    Ref<QarnMoveEvent> GetIdleEvent(int& lastIndex);

    bool IsDetectionEnabled();
    /// Appends to `targets`; `detectable` is scratch space.
    void DetectTargets(Ref<Combatant> combatant, List<Ref<Combatant>>& targets, List<Ref<Combatant>>& detectable);
    void UseGroupDetection(Ref<Combatant> combatant, List<Ref<Combatant>>& targets, List<Ref<Combatant>>& detectable);
    bool Detect(Ref<Combatant> combatant, Ref<Combatant> target);
    /// Why `Detect` does not detect the target, said of the target: of the first way that fails, where all must
    /// detect; of the first way, where one is enough and none does. None where it is detected.
    const char* DetectionHindrance(Ref<Combatant> combatant, Ref<Combatant> target);
    bool IsSelectedTarget(Ref<Combatant> combatant, Ref<Combatant> target);
    Ref<PointOfInterest> GetNearestPointOfInterest(Ref<Combatant> combatant, List<Ref<PointOfInterest>>& scratch,
                                                   const List<Ref<PointOfInterest>>& visited);
    bool DetectPOI(Ref<Combatant> combatant, Ref<WorldObject> target);

private:
    /// The selected targets that this move AI takes as detected: all of them for index -1, else the one at the index.
    void AddSelectedTargets(Ref<Combatant> combatant, Ref<SelectedTargets> selected, int index, bool inRange,
                            List<Ref<Combatant>>& targets);
    bool IsSelected(Ref<Combatant> combatant, Ref<SelectedTargets> selected, int index, bool inRange,
                    Ref<Combatant> target);
};

}  // namespace QarnFramework
