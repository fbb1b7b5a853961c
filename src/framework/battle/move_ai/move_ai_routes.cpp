/*
 * Keeps a combatant moving with its group and along its waypoints, and picks the reaction that
 * answers a battle action. Walking is a cycle: NextWaypoint sets a destination, CheckNextWaypoint
 * finds it reached or given up and calls PerformIdle, which starts an idle event or goes straight
 * on to the next waypoint. SetActionTarget stores the range and stop angle of an action for the
 * mode it chooses; ActionFinished drops them and turns to the nearest enemy among the action's
 * targets. Modes and targets are shared through the component.
 */
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/target_range_action.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/move_event.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

// How a move AI follows its group, walks its waypoints, idles, visits points of interest and answers the battle.

namespace QarnFramework {

namespace {

/// Random patrol points are drawn again while they fall into a zone without patrols, a bounded number of times.
constexpr int kPatrolTries = 20;

}  // namespace

// The group

Ref<QarnFramework::Combatant> MoveAIComponent::FollowLeaderCombatant() {
    auto group = combatant->Group();
    // A combatant in formation follows the leader even with followNextInLine on.
    if (!settings->followNextInLine || isInFormation) {
        return group->Leader();
    }
    // The next in line is looked up once and kept until GroupChanged drops it. A lookup that found
    // nobody is repeated on the next call.
    if (!followLeaderCombatant) {
        followLeaderCombatant = group->GetNextInLine(combatant, -1, /*battleGroup=*/true);
    }
    return followLeaderCombatant;
}

// True tells the caller that the group was respawned or a target set. Respawning comes first, then
// catching up, and giving way last, so a combatant beyond the follow range catches up before it
// thinks of stepping aside.
bool MoveAIComponent::CheckFollowLeader() {
    if (!settings->followLeader || combatant->IsLeader()) {
        return false;
    }
    auto leader = combatant->Group()->Leader();
    // Measured to the leader even when the next in line is followed: a member close to the one
    // ahead can still be far from the leader.
    if (settings->autoRespawn && leader && settings->autoRespawnRange->OutOfRange(combatant, leader)) {
        // The flag is raised first, so it is already set while the group respawns.
        combatant->Object()->SetRespawnFlag(true);
        combatant->Group()->RespawnGroup();
        return true;
    }
    auto followed = FollowLeaderCombatant();
    if (!followed) {
        return false;
    }
    if (settings->followLeaderRange->OutOfRange(combatant, followed)) {
        SetTarget(followed, MoveAIMode::Follow);
        return true;
    }
    if (settings->giveWay && leader && settings->giveWayRange->InRange(combatant, leader)) {
        SetTarget(followed, MoveAIMode::GiveWay);
        return true;
    }
    return false;
}

void MoveAIComponent::GroupChanged(Ref<QarnFramework::Combatant> /*member*/) {
    // A change in the group may put somebody else next in line. The kept one is dropped before
    // UpdateFormation, which may refresh the follow position.
    followLeaderCombatant = nullptr;
    UpdateFormation();
}

void MoveAIComponent::UpdateFormation() {
    Vector3 place;
    // Only the answer is used; the place itself is discarded.
    isInFormation = combatant && combatant->Group()->GetFormationPosition(combatant, place);
    if (mode == MoveAIMode::Follow) {
        UpdateTargetPosition(/*force=*/true);
    }
}

void MoveAIComponent::LeaderChanged(Ref<QarnFramework::Combatant> oldLeader, Ref<QarnFramework::Combatant> newLeader) {
    // A combatant whose target is the next in line rather than the old leader is left alone. One
    // that was giving way starts to follow, as it stood too near to the old leader, not the new
    // one.
    if ((mode == MoveAIMode::Follow || mode == MoveAIMode::GiveWay) && targetCombatant == oldLeader) {
        SetTarget(newLeader, MoveAIMode::Follow);
    }
}

// Waypoints

bool MoveAIComponent::MayTakeWaypoints() {
    // Refuses only a member that follows a leader while leaderNoWaypoint is on; the leader itself
    // may go on walking.
    return !settings->followLeader || !settings->leaderNoWaypoint || combatant->IsLeader();
}

// Waypoints that are all missing leave a random patrol to go on, rather than a combatant that never moves again.
void MoveAIComponent::SetWaypoints(const List<Ref<Engine::WorldObject>>& objects, bool randomOrder) {
    waypoint.Clear();
    for (auto object : objects) {
        if (object) {
            // Positions are read once, so objects that move later do not move the waypoints.
            waypoint.Add(object->GetTransform()->Position());
        }
    }
    useRandomWaypoints = waypoint.IsEmpty();
    // One before the first, so the increment in NextWaypoint lands on 0.
    waypointIndex = -1;
    waypointRandomOrder = randomOrder;
    NextWaypoint();
}

// Mode and destination stay as they are. The empty list makes the next CheckNextWaypoint draw a
// patrol point, if randomPatrol is on.
void MoveAIComponent::ClearWaypoints() {
    waypointIndex = -1;
    useRandomWaypoints = true;
    waypoint.Clear();
}

void MoveAIComponent::NextWaypoint() {
    if (!MayTakeWaypoints()) {
        return;
    }
    if (useRandomWaypoints && settings->randomPatrol) {
        RandomWaypoint();
    } else if (waypointRandomOrder) {
        waypointIndex = EngineWrapper::Range(0, waypoint.Count());
    } else {
        ++waypointIndex;
    }
    // Wraps around at the end: with three waypoints the index runs 0, 1, 2, and then 3 becomes 0.
    if (waypointIndex < 0 || waypointIndex >= waypoint.Count()) {
        waypointIndex = 0;
    }
    if (waypoint.IsEmpty()) {
        return;
    }
    SetMode(MoveAIMode::Waypoint);
    SetMovePosition(waypoint[waypointIndex]);
    // Restarts the clock by which CheckNextWaypoint judges the combatant stuck. Without it, time
    // spent idling could count against the new waypoint and have it given up at once.
    if (auto component = combatant->Object()->Component()) {
        component->SetLastMoveTime(Engine::Time::RealNow());
    }
}

// Where no-patrol zones cover every draw, the last one is taken: the combatant then walks into the zone rather than
// standing still for good.
void MoveAIComponent::RandomWaypoint() {
    useRandomWaypoints = true;
    // From the current position each draw starts where the last walk ended, so the patrol can
    // drift away; from the start position it stays around it.
    const Vector3 origin = settings->patrolFromCurrent ? Position() : startPosition;
    const float radius = settings->patrolRadius;
    const bool xy = Plane() == HorizontalPlaneType::XY;
    auto scenes = Qarn::Game()->Scene();
    Vector3 point = origin;
    for (int attempt = 0; attempt < kPatrolTries; ++attempt) {
        // Each try starts at the origin again, or the offsets of refused points would add up.
        point = origin;
        // The two axes are drawn separately, so the points fill a square, not a circle: with a
        // radius of 10 a corner lies about 14.1 from the origin. The height stays that of the
        // origin.
        const float x = EngineWrapper::Range(-radius, radius);
        const float other = EngineWrapper::Range(-radius, radius);
        point.x += x;
        (xy ? point.y : point.z) += other;
        if (!scenes->WithinNoRandomPatrol(point)) {
            break;
        }
    }
    waypoint = {point};
    waypointIndex = 0;
}

void MoveAIComponent::CheckNextWaypoint() {
    if (!waypoint.IsEmpty()) {
        // An index outside the list, such as -1, is read as the first waypoint.
        const int index = waypointIndex >= 0 && waypointIndex < waypoint.Count() ? waypointIndex : 0;
        float distance = VectorHelper::Distance(Position(), waypoint[index], /*ignoreHeightDistance=*/true, Plane());
        if (!settings->waypointIgnoreRadius) {
            // Measures from the edge of the combatant instead of its centre: 1.2 with a radius of
            // 0.5 leaves 0.7. The result may fall below 0 when it stands on the waypoint.
            distance -= combatant->Object()->BoxRadius();
        }
        auto component = combatant->Object()->Component();
        const bool stuck =
            component && Engine::Time::RealNow() - component->LastMoveTime() > settings->waypointResetTime;
        // A stuck combatant goes on as if it had arrived, so a waypoint it cannot reach does not
        // hold it for good.
        if (distance <= settings->waypointStopDistance || stuck) {
            PerformIdle();
        }
    } else if (settings->randomPatrol) {
        useRandomWaypoints = true;
        NextWaypoint();
    }
}

// Idling

void MoveAIComponent::PerformIdle() {
    Stop();
    mode = MoveAIMode::Idle;
    // With an idle event the next waypoint is not taken here; without one the pause is over at
    // once.
    if (auto asset = settings->GetIdleEvent(idleEventIndex)) {
        idleMoveEvent = Make<MoveEvent>(MoveEvent::Objects{Object()});
        idleMoveEvent->Load(asset);
        idleMoveEvent->StartEvent(Ref<IEventStarter>(this), Object());
        return;
    }
    idleMoveEvent = nullptr;
    NextWaypoint();
}

void MoveAIComponent::StopIdle() {
    // An event that is already stopping is not told to stop a second time.
    if (idleMoveEvent && !idleMoveEvent->Stopping()) {
        idleMoveEvent->StopEvent(/*clearStarter=*/false);
    }
}

// Points of interest

void MoveAIComponent::SetPointOfInterest(Ref<QarnFramework::PointOfInterest> point) {
    if (point) {
        // Stored before SetTarget, so the point is in place when the target changes.
        pointOfInterest = point;
        SetTarget(point->Object(), MoveAIMode::Waypoint);
        return;
    }
    pointOfInterest = nullptr;
    targetObject = nullptr;
    CheckNextWaypoint();
}

void MoveAIComponent::VisitedPOI() {
    if (pointOfInterest) {
        visitedPOIs.AddUnique(pointOfInterest);
        // A point that may be visited again stays in visitedPOIs too and gets a revisit entry
        // besides.
        if (!pointOfInterest->settings->visitOnce) {
            revisitPOIs.Add(pointOfInterest->CreateRevisit());
        }
    }
    pointOfInterest = nullptr;
    targetObject = nullptr;
    CheckNextWaypoint();
}

// The battle

namespace {

// The range of an action counts only in the three modes with such a switch, and only while that
// reaction is enabled.
bool RoutesUseActionStopRange(Ref<MoveAISetting> settings, MoveAIMode mode) {
    switch (mode) {
        case MoveAIMode::Protect:
            return settings->protection->enabled && settings->protection->useActionStopRange;
        case MoveAIMode::CautionHunt:
            return settings->caution->enabled && settings->caution->useActionStopRange;
        case MoveAIMode::Hunt:
            return settings->hunting->enabled && settings->hunting->useActionStopRange;
        default:
            return false;
    }
}

}  // namespace

// True only when the combatant now moves towards the target of the action. The range and angle of
// the previous action are dropped first, so null works as a reset, which CriticalReaction relies
// on.
bool MoveAIComponent::SetActionTarget(Ref<BaseAction> action) {
    actionUseRange = nullptr;
    actionUseStopAngle = false;
    if (!action) {
        return false;
    }
    auto target = action->GetNearestTarget();
    if (!target || !action->InBattleRange()) {
        return false;
    }
    // A target that is not an enemy keeps this mode, as the choices below are for enemies.
    MoveAIMode chosen = MoveAIMode::Hunt;
    if (combatant->IsEnemy(target)) {
        // Caution is asked before protection. Auto goes by the conditions of the reaction, while a
        // fixed use mode skips the question about the target.
        if (useMode == MoveAIUseMode::Caution ||
            (useMode == MoveAIUseMode::Auto && settings->caution->IsCautious(combatant, target))) {
            chosen = MoveAIMode::CautionHunt;
        } else if (useMode == MoveAIUseMode::Auto || useMode == MoveAIUseMode::Protect) {
            const bool from =
                useMode == MoveAIUseMode::Protect || settings->protection->CheckProtectFrom(combatant, target);
            // Stores the member and tests it in one go; with nobody to protect, the mode stays
            // Hunt.
            if (from && (protectedCombatant = settings->protection->GetProtectedMember(this))) {
                chosen = MoveAIMode::Protect;
            }
        }
    }
    auto ranged = As<TargetRangeAction>(action);
    auto targetSettings = ranged ? ranged->GetTargetSettings() : nullptr;
    if (!targetSettings) {
        return false;
    }
    auto source = As<IVariableSource>(action->Shortcut());
    bool moveIntoRange = false;
    targetSettings->MoveIntoUseRange(combatant, source, moveIntoRange, actionUseStopAngle);
    if (RoutesUseActionStopRange(settings, chosen)) {
        actionUseRange = targetSettings->GetMoveAIUseRange(combatant, source);
    }
    if (!moveIntoRange) {
        return false;
    }
    // The target is set last, so the range and stop angle of the action are already in place when
    // the mode changes.
    SetTarget(target, chosen);
    return true;
}

// Arrival counts only for a stop angle; without one, or in another mode, there is no position to
// wait for.
bool MoveAIComponent::ReachedActionTarget() {
    if (mode == MoveAIMode::CautionHunt && actionUseStopAngle) {
        return settings->caution->ReachedTarget(this);
    }
    if (mode == MoveAIMode::Hunt && actionUseStopAngle) {
        return settings->hunting->ReachedTarget(this);
    }
    return true;
}

void MoveAIComponent::ActionFinished(const List<Ref<QarnFramework::Combatant>>& targets) {
    actionUseRange = nullptr;
    actionUseStopAngle = false;
    // With an interval of 0 or less, only enemies the combatant can detect right now are kept;
    // above 0, undetected ones count too.
    const bool mustDetect = settings->targetPositionCheck->targetLostInterval <= 0;
    List<Ref<QarnFramework::Combatant>> candidates;
    for (auto target : targets) {
        if (target && combatant->IsEnemy(target) && (!mustDetect || settings->Detect(combatant, target))) {
            candidates.Add(target);
        }
    }
    auto nearest = TargetHelper::GetNearestTarget(combatant, candidates, Consider::Ignore);
    if (!nearest) {
        // With no enemy to turn to, idle and group modes go on through PerformIdle, while a hunt
        // or another reaction keeps its present target.
        if (mode == MoveAIMode::Idle || mode == MoveAIMode::Follow || mode == MoveAIMode::GiveWay) {
            PerformIdle();
        }
        return;
    }
    // The first match wins: caution, then flight, then the fixed Idle and Hunt modes. Only Auto
    // and Protect reach the last branch, where a missing member turns protection into a hunt.
    const bool any = useMode == MoveAIUseMode::Auto;
    if (useMode == MoveAIUseMode::Caution || (any && settings->caution->IsCautious(combatant, nearest))) {
        SetTarget(nearest, MoveAIMode::CautionHunt);
    } else if (useMode == MoveAIUseMode::Flee || (any && settings->flee->IsFlee(combatant, nearest))) {
        SetTarget(nearest, MoveAIMode::Flee);
    } else if (useMode == MoveAIUseMode::Idle) {
        return;
    } else if (useMode == MoveAIUseMode::Hunt) {
        SetTarget(nearest, MoveAIMode::Hunt);
    } else {
        const bool from =
            useMode == MoveAIUseMode::Protect || settings->protection->CheckProtectFrom(combatant, nearest);
        protectedCombatant = from ? settings->protection->GetProtectedMember(this) : nullptr;
        SetTarget(nearest, protectedCombatant ? MoveAIMode::Protect : MoveAIMode::Hunt);
    }
}

void MoveAIComponent::DamagedBy(Ref<QarnFramework::Combatant> attacker) {
    // A combatant already hunting keeps its target. In another mode, flight included, the attacker
    // becomes the target without the conditions of the hunt being asked.
    if (settings && settings->useDetection && settings->detectOnDamage && mode != MoveAIMode::Hunt) {
        SetTarget(attacker, MoveAIMode::Hunt);
    }
}

}  // namespace QarnFramework
