#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {

/// One way of noticing combatants and points of interest.
class MoveDetection : public BaseData {
    QARN_DECLARE(MoveDetection);

public:
    bool detectCombatants = true;
    bool detectPointsOfInterest = true;
    MoveDetectionType type = MoveDetectionType::Sight;
    Ref<CombatantTriggerCheck> combatantTrigger;
    std::string fromChild;
    Ref<RaycastLOS> raycastLOS = MakeDefault();
    float minSpeed = 1;
    bool horizontalSpeed = false;
    bool additionalRangeCheck = false;
    Ref<RangeValue> range = Make<RangeValue>(20.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f);
    float angle = 360;
    float angleOffset = 0;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    bool DetectedCombatant(Ref<Combatant> owner, Ref<Combatant> target) {
        return CombatantHindrance(owner, target) == nullptr;
    }
    /// Why this way does not detect the target, said of the target ("is beyond …"); none where it does.
    const char* CombatantHindrance(Ref<Combatant> owner, Ref<Combatant> target);
    bool DetectedPOI(Ref<Combatant> owner, Ref<WorldObject> target);

private:
    /// The named child of the object, or the object itself.
    Ref<WorldObject> LookOrigin(Ref<WorldObject> object);
    bool InView(Ref<WorldObject> origin, Vector3 position);
    /// Seen, or heard moving fast enough.
    bool Noticed(Ref<WorldObject> ownerObject, Ref<WorldObject> targetObject) {
        return NoticeHindrance(ownerObject, targetObject) == nullptr;
    }
    const char* NoticeHindrance(Ref<WorldObject> ownerObject, Ref<WorldObject> targetObject);
};

/// A condition that a detected combatant must meet for a reaction.
class MoveCondition : public BaseData {
    QARN_DECLARE(MoveCondition);

public:
    MoveConditionType type = MoveConditionType::Level;
    bool levelOffset = true;
    bool levelAverage = false;
    bool levelOnlyBattle = true;
    bool groupSizeOnlyBattle = true;
    Ref<ValueCheck> valueCheck = Make<ValueCheck>(1.0f);
    bool statusCheckSelf = false;
    Ref<StatusRequirement> statusRequirement;

    void SetData(Ref<DataObject> data) override;

    bool IsValid(Ref<Combatant> combatant, Ref<Combatant> target);

private:
    int TargetLevel(Ref<Combatant> target, bool classLevel);
};

/// How often to aim anew at a target that is at least so far away.
class MoveTargetCheck : public BaseData {
    QARN_DECLARE(MoveTargetCheck);

public:
    float interval = 0.5f;
    float distance = 10;

    MoveTargetCheck() = default;
    MoveTargetCheck(float interval, float distance) : interval(interval), distance(distance) {}
};

/// How a move AI keeps track of its target, and for how long after it has lost sight of it.
class MoveAITargetPositionCheck : public BaseData {
    QARN_DECLARE(MoveAITargetPositionCheck);

public:
    bool ignoreHeightDistance = true;
    bool ignoreCombatantRadius = false;
    float targetLostInterval = 1;
    bool lostPositionCheck = false;
    List<Ref<MoveTargetCheck>> targetCheck = {Make<MoveTargetCheck>()};

    void SetData(Ref<DataObject> data) override;

    float GetTargetCheckInterval(Ref<Combatant> combatant, Ref<Combatant> target, HorizontalPlaneType plane);
    float GetTargetCheckInterval(Ref<WorldObject> object, Ref<WorldObject> target, HorizontalPlaneType plane);

private:
    /// The interval of the farthest entry that the distance reaches; 0 when it reaches none.
    float IntervalAt(float distance);
};

}  // namespace QarnFramework
