#pragma once

#include "engine/scene/component.h"
#include "framework/battle/fwd.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/battle/move_ai/move_ai_reaction.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/core/event_starter.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Runs a spawned combatant's move AI: decides each frame where to go and how fast, and tells the mover.
class MoveAIComponent : public Component, public virtual IEventStarter {
    QARN_DECLARE(MoveAIComponent);

public:
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    Ref<MoveAISetting> Settings() const { return settings; }
    void SetSettings(Ref<MoveAISetting> value) { settings = value; }
    /// The move AI that it was made with, to return to after a battle.
    int OriginalMoveID() const { return originalMoveID; }
    void SetOriginalMoveID(int value) { originalMoveID = value; }
    void ChangeMoveAI(int index);
    MoveAIUseMode UseMode() const { return useMode; }
    void SetUseMode(MoveAIUseMode value);
    MoveAIMode Mode() const { return mode; }
    void SetMode(MoveAIMode value);
    /// Set while an event holds the combatant.
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    bool CanUse();
    /// Why the move AI does not run this frame, in the play trace's words; none where it runs.
    const char* Hindrance();

    // The target
    Ref<Engine::WorldObject> TargetObject() const { return targetObject; }
    Ref<QarnFramework::Combatant> TargetCombatant() const { return targetCombatant; }
    bool IsTarget(Ref<QarnFramework::Combatant> other) const { return targetCombatant == other; }
    void SetTarget(Ref<QarnFramework::Combatant> target, MoveAIMode newMode);
    void SetTarget(Ref<Engine::WorldObject> target, MoveAIMode newMode);
    void ClearTarget(bool remember);
    bool IsTargetLost();
    /// The component's own list of what it detected last, nearest first.
    List<Ref<QarnFramework::Combatant>>& DetectedTargets() { return detectedTargets; }
    void GetDetectedTargets(List<Ref<QarnFramework::Combatant>>& list);
    Ref<QarnFramework::Combatant> ProtectedCombatant() const { return protectedCombatant; }
    void DamagedBy(Ref<QarnFramework::Combatant> attacker);

    // Moving
    Vector3 StartPosition() const { return startPosition; }
    void SetStartPosition(Vector3 value) { startPosition = value; }
    void SetMovePosition(Vector3 position);
    void UpdateTargetPosition(bool force);
    void Stop();
    bool IsInMoveRange();
    bool IsOutOfMoveRange();
    /// Steers a cornered combatant sideways.
    void CheckStuck();

    // Moving into the range of a battle action, which then replaces the stop ranges
    /// True when the combatant sets off for it.
    bool SetActionTarget(Ref<BaseAction> action);
    bool ReachedActionTarget();
    void ActionFinished(const List<Ref<QarnFramework::Combatant>>& targets);
    bool HasActionRange() const { return !actionUseRange.IsNull(); }
    Ref<IRange> HuntStopRange();
    Ref<IRange> CautionStopRange();
    Ref<IRange> ProtectStopRange();

    // The group
    Ref<QarnFramework::Combatant> FollowLeaderCombatant();
    void LeaderChanged(Ref<QarnFramework::Combatant> oldLeader, Ref<QarnFramework::Combatant> newLeader);
    void GroupChanged(Ref<QarnFramework::Combatant> member);
    void UpdateFormation();

    // Waypoints and points of interest
    void SetWaypoints(const List<Ref<Engine::WorldObject>>& objects, bool randomOrder);
    void ClearWaypoints();
    Ref<QarnFramework::PointOfInterest> PointOfInterest() const { return pointOfInterest; }
    void SetPointOfInterest(Ref<QarnFramework::PointOfInterest> point);
    void VisitedPOI();

    // As the starter of its idle events
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The reactions run one frame each on the timers below.
    friend class MoveAIReaction;
    friend class MoveAIHunting;
    friend class MoveAIFlee;
    friend class MoveAICaution;
    friend class MoveAIProtection;

    /// The state of steering out of a corner.
    struct FleeSteering {
        Vector3 lastPosition;
        float stuckTime = 1;
        float lastStuckAngle = 0;
        bool fleeAngleSide = false;
        float fleeAngle = 0;
        bool lockFleeDirection = false;
        Vector3 fleeDirection;
    };

    Ref<QarnFramework::Combatant> combatant;
    Ref<MoveAISetting> settings;
    int originalMoveID = 0;
    MoveAIUseMode useMode = MoveAIUseMode::Auto;
    MoveAIMode mode = MoveAIMode::Idle;
    bool blocked = false;
    bool inEvent = false;
    bool isInFormation = false;
    Vector3 startPosition;

    bool firstDetection = true;
    float detectionTimeout = -1;
    float targetPosTimeout = -1;
    float targetLostTimeout = -1;
    float fleeTimeout = -1;

    List<Vector3> waypoint;
    int waypointIndex = 0;
    bool useRandomWaypoints = true;
    bool waypointRandomOrder = false;
    int idleEventIndex = -1;
    Ref<MoveEvent> idleMoveEvent;

    Ref<Engine::WorldObject> targetObject;
    Ref<QarnFramework::Combatant> targetCombatant;
    List<Ref<QarnFramework::Combatant>> detectableCombatants;
    List<Ref<QarnFramework::Combatant>> detectedTargets;
    Ref<QarnFramework::Combatant> followLeaderCombatant;
    Ref<QarnFramework::Combatant> protectedCombatant;

    List<Ref<QarnFramework::PointOfInterest>> detectedPOIs;
    Ref<QarnFramework::PointOfInterest> pointOfInterest;
    List<Ref<QarnFramework::PointOfInterest>> visitedPOIs;
    List<QarnFramework::PointOfInterest::Revisit> revisitPOIs;

    // Remembered while it may not run
    Ref<Engine::WorldObject> lastTarget;
    Ref<QarnFramework::Combatant> lastCombatant;
    MoveAIMode lastMode = MoveAIMode::Idle;

    Ref<MoveDriver> mover = MakeDefault();
    Vector3 movePosition;
    Ref<MoveSpeed> speed;
    bool isMoving = false;
    float stopTime = 0;
    Ref<IRange> actionUseRange;
    bool actionUseStopAngle = false;
    FleeSteering steering;

    // What the play trace told last of why it does not move toward anyone, each told once until it changes
    const char* toldDetection = nullptr;
    const char* toldReaction = nullptr;
    /// Why it last did not act at all; none once it acted.
    const char* toldHeld = nullptr;
    /// Why an order to move last took it nowhere, and where it stood then; empty once it has moved a unit away.
    std::string toldStill;
    Vector3 toldStillAt;

    // Waiting for an event that it started
    Ref<QarnFramework::Combatant> pendingTarget;
    MoveAIMode pendingMode = MoveAIMode::Idle;

    // The frame, step by step
    void TickRevisits(float delta);
    void TickDetection(float delta);
    /// The living combatant nearest to it among those it may detect that it did not detect, for the play trace.
    Ref<QarnFramework::Combatant> NearestUndetected();
    /// The play trace's line of why it detected nobody: `nearest` was not detected, or none was near.
    void TraceDetection(Ref<QarnFramework::Combatant> nearest);
    /// The play trace's line of why it takes up no reaction to what it detected.
    void TraceNoReaction(bool mayHunt);
    /// The play trace's line of why it does not act this frame, told once until it acts or another cause holds it.
    void TraceHeld(const char* why);
    /// The play trace's line of why an order to move, to `destination` where `asked` was asked for, takes it
    /// nowhere; told once until it moves or another cause holds it.
    void TraceStill(Vector3 asked, Vector3 destination, float speedValue, bool carried);
    /// Dead, held by a status effect, or busy with an action that does not let it walk.
    bool HoldsStill();
    void CheckAutoStop();
    void ChooseReaction();
    void SetDetectedTarget(Ref<QarnFramework::Combatant> target, MoveAIMode newMode, Ref<QarnGameEvent> gameEvent,
                           bool wait);
    void DetectionEventEnded();
    void HandleTarget(float delta);
    void ApproachPointOfInterest();
    void PointEventEnded();
    void ReturnHome();

    // Moving
    void InitMoveComponent();
    Ref<MoveSpeed> SpeedOf(MoveAIMode newMode);
    /// The reaction whose settings rule the mode, if any.
    Ref<MoveAIReaction> ReactionOf(MoveAIMode newMode);
    HorizontalPlaneType Plane();
    Vector3 Position();
    /// Within 0.1 of the position, ignoring the height by the range's rule.
    bool StandsAt(Vector3 position, Ref<IRange> range);
    float AngleToTarget();

    // The group, waypoints and idling
    bool CheckFollowLeader();
    bool MayTakeWaypoints();
    void PerformIdle();
    void StopIdle();
    void CheckNextWaypoint();
    void NextWaypoint();
    void RandomWaypoint();
};

}  // namespace QarnFramework
