#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A way to react to a detected combatant.
class MoveAIReaction : public BaseData {
    QARN_DECLARE(MoveAIReaction);

public:
    bool enabled = false;
    bool stoppedLookAtTarget = false;
    Ref<AssetSource<QarnGameEvent>> detectionGameEvent = MakeDefault();
    bool detectionWaitForEvent = false;
    bool useRange = false;
    Ref<RangeValue> range;  ///< Around the start position.
    Ref<RangeValue> stopRange;

    // The range's threshold leaves a band in which neither holds.
    bool IsInRange(Vector3 startPosition, Ref<Combatant> combatant);
    bool IsOutOfRange(Vector3 startPosition, Ref<Combatant> combatant);
    /// One frame of the reaction.
    virtual void Use(Ref<MoveAIComponent> component) = 0;

protected:
    /// No conditions hold for everyone; otherwise they combine by `needed`.
    static bool ConditionsHold(Needed needed, const List<Ref<MoveCondition>>& conditions, Ref<Combatant> combatant,
                               Ref<Combatant> target);
    /// The first detected combatant nearer than the current target that `accepts`.
    static Ref<Combatant> NearerTarget(Ref<MoveAIComponent> component, FunctionRef<bool(Ref<Combatant>)> accepts);
    /// The point on the way from `from` to `towards` at the distance, but not past `towards`.
    static Vector3 PointTowards(Vector3 from, Vector3 towards, float distance);
    /// Where the component closes in on its target with the stop range, perhaps at the stop angle.
    static Vector3 ApproachPosition(Ref<MoveAIComponent> component, Ref<IRange> stopRange, bool useAngle, float angle,
                                    bool angleLocal);
    /// Out of the range around the start position, the component goes home.
    bool SentHome(Ref<MoveAIComponent> component);
};

/// A reaction that closes in on its target, up to a distance and perhaps at an angle.
class MoveAIApproach : public MoveAIReaction {
    QARN_DECLARE(MoveAIApproach);

public:
    bool useTargetChange = false;
    bool useActionStopRange = false;
    bool useStopAngle = false;
    bool stopAngleLocal = false;
    float stopAngle = 0;
    Needed needed = Needed::One;
    List<Ref<MoveCondition>> condition;

    virtual Vector3 GetTargetPosition(Ref<MoveAIComponent> component) = 0;
    virtual bool ReachedTarget(Ref<MoveAIComponent> component) = 0;
};

/// Chases the target.
class MoveAIHunting : public MoveAIApproach {
    QARN_DECLARE(MoveAIHunting);

public:
    bool useStopRange = false;

    void SetData(Ref<DataObject> data) override;

    bool IsHunting(Ref<Combatant> combatant, Ref<Combatant> target);
    Vector3 GetTargetPosition(Ref<MoveAIComponent> component) override;
    bool ReachedTarget(Ref<MoveAIComponent> component) override;
    void Use(Ref<MoveAIComponent> component) override;
};

/// Keeps its distance from the target, and backs away when that comes too close.
class MoveAICaution : public MoveAIApproach {
    QARN_DECLARE(MoveAICaution);

public:
    Ref<RangeValue> criticalRange = Make<RangeValue>(3.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f);
    bool criticalCancelCasting = false;
    bool preventCornered = false;
    bool criticalAlwaysCheck = false;
    bool criticalUseAllDetected = false;
    bool criticalIgnoreConditions = false;

    MoveAICaution();

    bool IsCautious(Ref<Combatant> combatant, Ref<Combatant> target);
    /// Starts backing away if somebody is within the critical range.
    bool CheckCritical(Ref<MoveAIComponent> component);
    Vector3 GetTargetPosition(Ref<MoveAIComponent> component) override;
    bool ReachedTarget(Ref<MoveAIComponent> component) override;
    void Use(Ref<MoveAIComponent> component) override;

private:
    /// Backs away: stops casting if it should, and lets go of the battle action.
    void CriticalReaction(Ref<MoveAIComponent> component);
};

/// Runs away from the target.
class MoveAIFlee : public MoveAIReaction {
    QARN_DECLARE(MoveAIFlee);

public:
    float fleeTime = 2;
    bool preventCornered = false;
    bool useStopRange = false;
    Needed needed = Needed::One;
    List<Ref<MoveCondition>> condition;

    void SetData(Ref<DataObject> data) override;

    bool IsFlee(Ref<Combatant> combatant, Ref<Combatant> target);
    void Use(Ref<MoveAIComponent> component) override;
};

/// Steps between the target and a member of the group.
class MoveAIProtection : public MoveAIReaction {
    QARN_DECLARE(MoveAIProtection);

public:
    bool stopRangeFromProtected = false;
    bool useActionStopRange = false;
    Needed neededTarget = Needed::One;
    List<Ref<MoveCondition>> conditionTarget;
    Needed neededMember = Needed::One;
    List<Ref<MoveCondition>> conditionMember;

    MoveAIProtection();

    bool CheckProtectFrom(Ref<Combatant> combatant, Ref<Combatant> target);
    bool CheckProtectMember(Ref<Combatant> combatant, Ref<Combatant> member);
    Ref<Combatant> GetProtectedMember(Ref<MoveAIComponent> component);
    Vector3 GetTargetPosition(Ref<MoveAIComponent> component);
    void Use(Ref<MoveAIComponent> component) override;
};

}  // namespace QarnFramework
