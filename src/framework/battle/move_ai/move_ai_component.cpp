/*
 * Moves a combatant by itself, frame by frame: it detects others, picks a reaction, and heads for
 * or away from a target until that target is reached, lost or dropped. `OnFrame` first asks
 * `Hindrance`, then runs detection, checks whether the combatant can move at all, goes home or
 * chooses a reaction, and ends in `HandleTarget`. `targetObject`, `targetCombatant` and `mode`
 * belong together and normally change through `SetTarget`, `SetMode` and `ClearTarget`. While an
 * awaited game event runs, `inEvent` halts everything until its end callback.
 */
#include "framework/battle/move_ai/move_ai_component.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/core/move_event.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(MoveAIComponent, Component) {
    QARN_HOLDS(combatant, settings, idleMoveEvent, targetObject, targetCombatant, detectableCombatants, detectedTargets,
               followLeaderCombatant, protectedCombatant, detectedPOIs, pointOfInterest, visitedPOIs, revisitPOIs,
               lastTarget, lastCombatant, mover, speed, actionUseRange, pendingTarget);
}

namespace {

// Kept as one named constant because `TraceHeld` compares reasons by address, not by their words.
// A second literal with the same text might not compare equal.
constexpr const char* playerMoves = "the combatant is the player's, whom the controls move";

// `Stop` relies on this list: for each mode named here it uses the result of `ReactionOf` without
// a null check. A mode added here needs a case there too.
bool IsReactionMode(MoveAIMode mode) {
    return mode == MoveAIMode::Hunt || mode == MoveAIMode::Flee || mode == MoveAIMode::CautionHunt ||
           mode == MoveAIMode::CautionFlee || mode == MoveAIMode::Protect;
}

/// A flight is taken again while its threat stays detected; the other reactions hold on to their target.
bool LooksForReactions(MoveAIMode mode) {
    return mode == MoveAIMode::Flee || !IsReactionMode(mode);
}

/// Modes in which the combatant moves away from the position it is given.
bool IsAwayMode(MoveAIMode mode) {
    return mode == MoveAIMode::GiveWay || mode == MoveAIMode::Flee || mode == MoveAIMode::CautionFlee;
}

}  // namespace

// The owner and the settings

void MoveAIComponent::SetCombatant(Ref<QarnFramework::Combatant> value) {
    // Setting the same combatant again leaves its one subscription alone. For a new one the
    // handler is taken off the old combatant before the reference is replaced, since afterwards
    // the old one can no longer be reached.
    if (combatant == value) {
        return;
    }
    if (combatant) {
        combatant->GroupChanged() -= QARN_BIND(this, GroupChanged);
    }
    combatant = value;
    if (combatant) {
        combatant->GroupChanged() += QARN_BIND(this, GroupChanged);
    }
}

void MoveAIComponent::ChangeMoveAI(int index) {
    if (settings && settings->RealID() == index) {
        return;
    }
    settings = Qarn::MoveAIs()->Get(index);
    InitMoveComponent();
}

// Drops everything that belonged to the former mode, including the remembered target, which
// `OnFrame` would otherwise bring back. `Stop` has to run before the target is cleared, because it
// may turn the combatant towards it.
void MoveAIComponent::SetUseMode(MoveAIUseMode value) {
    if (useMode == value) {
        return;
    }
    useMode = value;
    Stop();
    StopIdle();
    lastTarget = nullptr;
    lastCombatant = nullptr;
    lastMode = MoveAIMode::Idle;
    targetObject = nullptr;
    targetCombatant = nullptr;
    mode = MoveAIMode::Idle;
}

bool MoveAIComponent::CanUse() {
    return !Hindrance();
}

// Gives the first reason that applies, or null when the move AI may act. The order matters:
// combatant and settings are tested before the later checks use the combatant, and `OnFrame` uses
// both unchecked once null came back.
const char* MoveAIComponent::Hindrance() {
    if (inEvent) {
        return "it waits for the event that it started (its detection's or a point of interest's)";
    }
    if (blocked) {
        return "an event holds its combatant (blockActorMoveAI, a step that blocks its move AI, or a shop it keeps)";
    }
    if (!combatant || !settings) {
        return "it has no combatant or no move AI";
    }
    if (!Qarn::Access()->Combatant()->HasMoveAIAuthority()) {
        return "the game has no authority over move AIs here";
    }
    if (Qarn::Control()->MoveAIBlocked()) {
        // The battle system's own block is the one a designer sets in its settings; others come and go in play.
        if (const char* block = Qarn::Battle()->SystemMoveAIBlock()) {
            return block;
        }
        return "the move AIs are blocked (an event's or a notification's blockMoveAI, a step, a shop, or a battle "
               "system that lets none act)";
    }
    if (PlayerHandler::Instance()->IsPlayer(combatant)) {
        return playerMoves;
    }
    return Qarn::Battle()->MoveAIHindrance(combatant);
}

void MoveAIComponent::TraceHeld(const char* why) {
    // The player's own combatant standing still for its move AI is no surprise.
    if (why == toldHeld || why == playerMoves || !combatant || !settings) {
        return;
    }
    toldHeld = why;
    if (why) {
        PlayTrace::Write("move ai \"" + settings->name + "\" for \"" + combatant->GetName() +
                         "\": does not act, since " + why);
    }
}

// The frame

void MoveAIComponent::OnFirstFrame() {
    startPosition = Position();
}

void MoveAIComponent::OnDestroyed() {
    // Setting no combatant takes the handler off its `GroupChanged`, so the combatant does not
    // call a component that is gone.
    SetCombatant(nullptr);
}

void MoveAIComponent::OnFrame() {
    if (const char* hindrance = Hindrance()) {
        if (PlayTrace::AI()) {
            TraceHeld(hindrance);
        }
        // The target is remembered so that the combatant can take it up again when the hindrance
        // ends. The test for `Idle` is essential: `ClearTarget` leaves the mode idle, so on the
        // next hindered frame a second call would overwrite the remembered target with nothing.
        if (!inEvent && mode != MoveAIMode::Idle) {
            ClearTarget(/*remember=*/true);
        }
        return;
    }
    const float delta = Qarn::Game()->DeltaMovementTime();
    TickRevisits(delta);
    // Detection comes before `HoldsStill`, so a combatant that is busy or stopped still keeps its
    // list of detected targets up to date.
    if (settings->IsDetectionEnabled()) {
        TickDetection(delta);
        if (settings->caution->enabled && settings->caution->criticalAlwaysCheck) {
            settings->caution->CheckCritical(this);
        }
    }
    if (HoldsStill()) {
        return;
    }
    if (PlayTrace::AI()) {
        TraceHeld(nullptr);
    }
    // Takes up the target that an interruption put aside. The fields are set directly rather than
    // through `SetMode`, so flee time and steering do not start afresh, and `speed` is still the
    // one of that mode. Without a target object nothing returns, and the combatant goes on from
    // idle.
    if (lastTarget) {
        targetObject = lastTarget;
        targetCombatant = lastCombatant;
        mode = lastMode;
        lastTarget = nullptr;
        lastCombatant = nullptr;
        lastMode = MoveAIMode::Idle;
    }
    if (idleMoveEvent) {
        idleMoveEvent->Tick(Qarn::Game()->DeltaTime());
    } else if (isMoving && settings->autoStop) {
        CheckAutoStop();
    }
    // Leaving the move range outranks every reaction: no new one is chosen while the combatant is
    // outside.
    if (IsOutOfMoveRange()) {
        ReturnHome();
    } else if (settings->IsDetectionEnabled() && useMode != MoveAIUseMode::Idle && LooksForReactions(mode)) {
        ChooseReaction();
        // Choosing a reaction may have started an event to wait for. Going on to `HandleTarget`
        // would begin idling or following during that event.
        if (inEvent) {
            return;
        }
    }
    HandleTarget(delta);
}

void MoveAIComponent::TickRevisits(float delta) {
    // Runs backwards because `RemoveAt` shifts the entries behind the removed one. `entry` is a
    // copy, so the reduced time has to be written back. When it runs out, the point leaves
    // `visitedPOIs` too and can be chosen again.
    for (int i = revisitPOIs.Count() - 1; i >= 0; --i) {
        auto entry = revisitPOIs[i];
        entry.time -= delta;
        if (entry.time <= 0) {
            visitedPOIs.Remove(entry.poi);
            revisitPOIs.RemoveAt(i);
        } else {
            revisitPOIs[i] = entry;
        }
    }
}

// After the first run the timer waits a random part of its time, so that combatants spawned together spread their
// later runs.
void MoveAIComponent::TickDetection(float delta) {
    // The run happens on the tick after the timer has reached zero or less. With a timeout of 0.1
    // and frames of 0.04, three ticks count down to 0.06, 0.02 and -0.02, and the fourth detects
    // again.
    if (detectionTimeout > 0) {
        detectionTimeout -= delta;
        return;
    }
    if (firstDetection) {
        firstDetection = false;
        detectionTimeout = EngineWrapper::Range(0.0f, settings->detectionTimeout);
    } else {
        detectionTimeout = settings->detectionTimeout;
    }
    detectedTargets.Clear();
    settings->DetectTargets(combatant, detectedTargets, detectableCombatants);
    const bool traced = PlayTrace::AI();
    // Needed for the play trace only, and looked for before group detection adds what other
    // members found.
    auto nearest = traced && detectedTargets.IsEmpty() ? NearestUndetected() : nullptr;
    settings->UseGroupDetection(combatant, detectedTargets, detectableCombatants);
    auto own = Object();
    // Sorted from near to far, which `ChooseReaction` and `TraceNoReaction` build on: the first
    // takes the first target that fits, the second reads entry 0 as the nearest.
    detectedTargets.SortBy([&own](const Ref<QarnFramework::Combatant>& target) {
        return VectorHelper::Distance(own, target->Object()->WorldObject(), /*ignoreHeightDistance=*/true);
    });
    if (traced) {
        TraceDetection(nearest);
    }
    // Points of interest share the timer of detection and are looked for only on the way between
    // waypoints. `pointOfInterest` is set before `SetTarget`, because `SpeedOf` compares it with
    // the target to pick the speed for points of interest.
    if (mode == MoveAIMode::Waypoint && !pointOfInterest) {
        if (auto point = settings->GetNearestPointOfInterest(combatant, detectedPOIs, visitedPOIs)) {
            pointOfInterest = point;
            SetTarget(point->Object(), MoveAIMode::Waypoint);
        }
    }
}

// Finds the candidate whose failed detection is worth explaining. The dead are left out, and with
// `detectOnlyLeader` so are all but leaders. Null means that no candidate is left.
Ref<QarnFramework::Combatant> MoveAIComponent::NearestUndetected() {
    auto own = Object();
    Ref<QarnFramework::Combatant> nearest;
    float nearestDistance = 0;
    for (const auto& candidate : detectableCombatants) {
        if (!candidate || candidate->Status()->IsDead() || (settings->detectOnlyLeader && !candidate->IsLeader())) {
            continue;
        }
        const float distance =
            VectorHelper::Distance(own, candidate->Object()->WorldObject(), /*ignoreHeightDistance=*/true);
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Finding someone resets the told reason, so a later failure for the same reason is written again.
// When a nearest candidate exists but no hindrance is given for it, nothing is written.
void MoveAIComponent::TraceDetection(Ref<QarnFramework::Combatant> nearest) {
    const EngineWrapper::KeptDraws kept;
    if (!detectedTargets.IsEmpty()) {
        toldDetection = nullptr;
        return;
    }
    const char* why = nearest ? settings->DetectionHindrance(combatant, nearest)
                              : "no living enemy of it is within its detectionRange";
    if (!why || why == toldDetection) {
        return;
    }
    toldDetection = why;
    PlayTrace::Write("move ai \"" + settings->name + "\" for \"" + combatant->GetName() + "\": detects nobody, since " +
                     (nearest ? "\"" + nearest->GetName() + "\", the nearest it may detect, " : std::string()) + why);
}

void MoveAIComponent::TraceNoReaction(bool mayHunt) {
    auto nearest = detectedTargets.IsEmpty() ? nullptr : detectedTargets[0];
    if (!nearest) {
        return;
    }
    const auto hunting = settings->hunting;
    const bool huntsInMode = useMode == MoveAIUseMode::Auto || useMode == MoveAIUseMode::Hunt;
    const char* why = "none of its reactions (hunting, flee, caution, protection) takes it up";
    // `mayHunt` rests on four conditions. Mode and `enabled` are already known to hold here, so if
    // the range holds as well, only the leader rule can have failed.
    if (huntsInMode && hunting->enabled && !mayHunt) {
        why = hunting->IsInRange(startPosition, combatant)
                  ? "the combatant is not its group's leader, and leaderStopHunt is on"
                  : "the combatant is beyond its hunting's range from where it started";
    } else if (huntsInMode && hunting->enabled && !combatant->IsAggressive()) {
        why = "the combatant is not aggressive, and only an aggressive one hunts";
    } else if (huntsInMode && hunting->enabled) {
        why = "its hunting's conditions fail for that target";
    }
    if (why == toldReaction) {
        return;
    }
    toldReaction = why;
    PlayTrace::Write("move ai \"" + settings->name + "\" for \"" + combatant->GetName() + "\": detects \"" +
                     nearest->GetName() + "\" and does not go for it, since " + why);
}

// True ends the frame: the combatant is dead, stopped by an effect, or in an action whose casting
// does not allow movement. An action that allows it lets the move AI carry on.
bool MoveAIComponent::HoldsStill() {
    const bool dead = combatant->Status()->IsDead();
    auto actions = combatant->Actions();
    const bool busy = actions->ActionState() != CombatantActionState::Available && !actions->CanCastMove();
    const bool stopped = !dead && combatant->Status()->Effects()->StopMovement();
    if (!dead && !stopped && !busy) {
        return false;
    }
    if (PlayTrace::AI()) {
        TraceHeld(dead      ? "the combatant is dead"
                  : stopped ? "a status effect stops its movement"
                            : "the combatant is busy with an action, whose casting does not let it move");
    }
    auto caution = settings->caution;
    // With a cast that can be cancelled for a critical caution, the target is kept and checked
    // instead of being put aside. In the other cases it is remembered once, for as long as the
    // mode is not idle.
    if (!dead && targetCombatant && caution->enabled && caution->criticalCancelCasting && actions->CanCancelCast()) {
        caution->CheckCritical(this);
    } else if (mode != MoveAIMode::Idle) {
        ClearTarget(/*remember=*/true);
    }
    return true;
}

// Stops a combatant that has stayed close to its goal for a while. `stopTime` is -1 while it is
// not near; otherwise it holds the moment it came near. With `settings->stopTime` 2 and arrival at
// 10, it stops at the first check after 12, and one check out of reach starts the wait anew.
void MoveAIComponent::CheckAutoStop() {
    bool near = false;
    if (targetCombatant) {
        near = Range::Distance(combatant, targetCombatant, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false) <=
               settings->stopDistance;
    } else {
        near = Vector3::Distance(Position(), movePosition) < settings->stopDistance;
    }
    if (!near) {
        stopTime = -1;
        return;
    }
    const float now = Engine::Time::RealNow();
    if (stopTime == -1) {
        stopTime = now;
    } else if (now > stopTime + settings->stopTime) {
        Stop();
        if (settings->stopClear) {
            ClearTarget(/*remember=*/false);
        }
    }
}

// `ClearTarget` comes first, so `SetMode` finds no target object: it picks the waypoint speed and
// sets no destination. The mode must be changed before `SetMovePosition`, since in a fleeing mode
// the start position would be the place to run from.
void MoveAIComponent::ReturnHome() {
    targetLostTimeout = -1;
    fleeTimeout = -1;
    ClearTarget(/*remember=*/false);
    SetMode(MoveAIMode::Waypoint);
    SetMovePosition(startPosition);
}

// The nearest detected combatant that calls for a reaction is taken; flight goes first.
void MoveAIComponent::ChooseReaction() {
    // `Auto` allows all four reactions, while the other modes allow at most their own. The ranges
    // are measured from the start position, so a combatant far from home stops taking up new
    // reactions.
    const bool any = useMode == MoveAIUseMode::Auto;
    const Vector3 home = startPosition;
    const bool mayHunt = (any || useMode == MoveAIUseMode::Hunt) && settings->hunting->enabled &&
                         settings->hunting->IsInRange(home, combatant) &&
                         (!settings->leaderStopHunt || combatant->IsLeader());
    const bool mayFlee = (any || useMode == MoveAIUseMode::Flee) && settings->flee->enabled &&
                         settings->flee->IsInRange(home, combatant);
    const bool mayBeCautious = (any || useMode == MoveAIUseMode::Caution) && settings->caution->enabled &&
                               settings->caution->IsInRange(home, combatant);
    const bool mayProtect = (any || useMode == MoveAIUseMode::Protect) && settings->protection->enabled &&
                            settings->protection->IsInRange(home, combatant);
    if (mayProtect) {
        protectedCombatant = settings->protection->GetProtectedMember(this);
    }
    // Distance decides before the kind of reaction: the order flee, caution, protect, hunt counts
    // only within one target. If the nearest target calls for hunting and a farther one for
    // flight, the combatant hunts. The loop uses a copy, so it does not depend on
    // `detectedTargets` staying unchanged.
    for (auto target : List<Ref<QarnFramework::Combatant>>(detectedTargets)) {
        if (!target) {
            continue;
        }
        Ref<MoveAIReaction> reaction;
        MoveAIMode chosen = MoveAIMode::Idle;
        if (mayFlee && settings->flee->IsFlee(combatant, target)) {
            reaction = settings->flee;
            chosen = MoveAIMode::Flee;
        } else if (mayBeCautious && settings->caution->IsCautious(combatant, target)) {
            reaction = settings->caution;
            chosen = MoveAIMode::CautionHunt;
        } else if (mayProtect && protectedCombatant && settings->protection->CheckProtectFrom(combatant, target)) {
            reaction = settings->protection;
            chosen = MoveAIMode::Protect;
        } else if (mayHunt && settings->hunting->IsHunting(combatant, target)) {
            reaction = settings->hunting;
            chosen = MoveAIMode::Hunt;
        }
        if (reaction) {
            toldReaction = nullptr;
            SetDetectedTarget(target, chosen, reaction->detectionGameEvent->Get(), reaction->detectionWaitForEvent);
            return;
        }
    }
    if (PlayTrace::AI()) {
        TraceNoReaction(mayHunt);
    }
}

void MoveAIComponent::SetDetectedTarget(Ref<QarnFramework::Combatant> target, MoveAIMode newMode,
                                        Ref<QarnGameEvent> gameEvent, bool wait) {
    pointOfInterest = nullptr;
    // The event is started only for a new target or a new mode. During a flight this method runs
    // again while the threat is detected; it then goes straight to `SetTarget`, which renews the
    // flee time without starting the event again.
    if (!gameEvent || (mode == newMode && targetCombatant == target)) {
        SetTarget(target, newMode);
        return;
    }
    ClearTarget(/*remember=*/false);
    if (wait) {
        // The flag and the pending target are set before `StartEvent`. If the event ended within
        // that call, setting them afterwards would leave `inEvent` on with no callback to clear
        // it.
        inEvent = true;
        pendingTarget = target;
        pendingMode = newMode;
        Qarn::GameEventTicker()->StartEvent(gameEvent, combatant, target, nullptr, nullptr, /*inPause=*/false,
                                            QARN_BIND(this, DetectionEventEnded));
        return;
    }
    Qarn::GameEventTicker()->StartEvent(gameEvent, combatant, target, nullptr, nullptr, /*inPause=*/false, {});
    SetTarget(target, newMode);
}

void MoveAIComponent::DetectionEventEnded() {
    inEvent = false;
    auto target = pendingTarget;
    pendingTarget = nullptr;
    SetTarget(target, pendingMode);
}

// What it does about its target

void MoveAIComponent::HandleTarget(float delta) {
    if (!targetObject || idleMoveEvent) {
        // With a target at hand, a running idle event is left to finish first. Below this, there
        // is no target: the leader is tried first, then waypoints, then idling. Any other mode
        // without a target is reset to idle, so the next frame starts clean.
        if (targetObject) {
            return;
        }
        CheckFollowLeader();
        // `targetObject` is tested again because `CheckFollowLeader` may just have set it.
        if (!targetObject && !idleMoveEvent && mode == MoveAIMode::Waypoint && MayTakeWaypoints()) {
            CheckNextWaypoint();
            return;
        }
        if (mode == MoveAIMode::Idle) {
            if (!idleMoveEvent) {
                PerformIdle();
            }
            return;
        }
        if (!targetObject) {
            ClearTarget(/*remember=*/false);
        }
        return;
    }
    // The destination is not refreshed each frame but when this time runs out.
    // `UpdateTargetPosition` sets the next interval.
    if (targetPosTimeout >= 0) {
        targetPosTimeout -= delta;
        if (targetPosTimeout < 0) {
            UpdateTargetPosition(/*force=*/false);
        }
    }
    auto followed = FollowLeaderCombatant();
    // A follower that has strayed too far from the combatant it follows drops its present target
    // for it, but only when `CheckFollowLeader` succeeds. Otherwise it goes on with the target it
    // has.
    if (settings->followLeader && settings->leaderPriority && !combatant->IsLeader() && followed &&
        followed != targetCombatant && settings->leaderPriorityRange->OutOfRange(combatant, followed) &&
        CheckFollowLeader()) {
        return;
    }
    if (!targetCombatant) {
        ApproachPointOfInterest();
        return;
    }
    // Everyone but the followed combatant is dealt with by the reaction of the mode. Modes without
    // a reaction do nothing further here and simply keep moving.
    if (targetCombatant != followed) {
        if (auto reaction = ReactionOf(mode)) {
            reaction->Use(this);
        }
        return;
    }
    // From here on the target is the followed combatant itself. Following ends once it is near
    // enough, while giving way ends once the leader is far enough off.
    if (mode == MoveAIMode::Follow && settings->followLeaderRange->InRange(combatant, followed)) {
        ClearTarget(/*remember=*/false);
        return;
    }
    auto leader = combatant->Group()->Leader();
    if (settings->autoRespawn && leader && settings->autoRespawnRange->OutOfRange(combatant, leader)) {
        combatant->Object()->SetRespawnFlag(true);
        combatant->Group()->RespawnGroup();
        return;
    }
    if (mode == MoveAIMode::GiveWay && settings->giveWay && leader &&
        settings->giveWayRange->OutOfRange(combatant, leader)) {
        ClearTarget(/*remember=*/false);
    }
}

// Other scene objects are only approached; the point of interest being visited is reached.
void MoveAIComponent::ApproachPointOfInterest() {
    if (mode != MoveAIMode::Waypoint || !pointOfInterest || pointOfInterest->Object() != targetObject ||
        !pointOfInterest->settings->stopRange->InRange(targetObject->GetTransform()->Position(), combatant)) {
        return;
    }
    // Stops and drops the target but leaves `pointOfInterest` set, which the lines below and
    // `PointEventEnded` still need.
    ClearTarget(/*remember=*/false);
    auto point = pointOfInterest->settings;
    if (!point->gameEvent) {
        VisitedPOI();
        return;
    }
    if (point->waitForEvent) {
        // Set before the event starts, so an end callback that came at once would still find the
        // flag to clear. The visit counts only after the event has ended.
        inEvent = true;
        Qarn::GameEventTicker()->StartEvent(point->gameEvent, combatant, pointOfInterest->Object(), nullptr, nullptr,
                                            /*inPause=*/false, QARN_BIND(this, PointEventEnded));
        return;
    }
    Qarn::GameEventTicker()->StartEvent(point->gameEvent, combatant, pointOfInterest->Object(), nullptr, nullptr,
                                        /*inPause=*/false, {});
    VisitedPOI();
}

void MoveAIComponent::PointEventEnded() {
    inEvent = false;
    VisitedPOI();
}

// Modes and targets

Ref<MoveAIReaction> MoveAIComponent::ReactionOf(MoveAIMode newMode) {
    switch (newMode) {
        case MoveAIMode::Hunt:
            return settings->hunting;
        case MoveAIMode::Flee:
            return settings->flee;
        case MoveAIMode::CautionHunt:
        case MoveAIMode::CautionFlee:
            return settings->caution;
        case MoveAIMode::Protect:
            return settings->protection;
        default:
            return {};
    }
}

Ref<MoveSpeed> MoveAIComponent::SpeedOf(MoveAIMode newMode) {
    switch (newMode) {
        case MoveAIMode::Waypoint:
            if (pointOfInterest && targetObject && pointOfInterest->Object() == targetObject) {
                auto point = pointOfInterest->settings;
                // A point's own speed needs both its switch and a value; without either, the
                // general speed for points of interest applies.
                return point->ownMoveSpeed && point->moveSpeed ? point->moveSpeed : settings->pointOfInterestSpeed;
            }
            return settings->waypointSpeed;
        case MoveAIMode::Follow:
            return settings->followSpeed;
        case MoveAIMode::GiveWay:
            return settings->giveWaySpeed;
        case MoveAIMode::Hunt:
        case MoveAIMode::CautionHunt:
            return settings->huntingSpeed;
        case MoveAIMode::Flee:
        case MoveAIMode::CautionFlee:
            return settings->fleeSpeed;
        case MoveAIMode::Protect:
            return settings->protectionSpeed;
        case MoveAIMode::Idle:
            break;
    }
    // Idle has no speed of its own and keeps the last one.
    return speed;
}

// Restarts the timers, picks the speed and sends the combatant off. `Idle` differs: it wipes the
// target, even one that `SetTarget` has just set, and starts idling.
void MoveAIComponent::SetMode(MoveAIMode value) {
    StopIdle();
    // Steering is reset only when a flight begins. A flight renewed in the same mode keeps its
    // sideways turn, so the combatant does not run back into the corner it is leaving. The first
    // stuck check waits 1 second instead of 0.2. This must run before `mode` is replaced, or the
    // start could not be told from a renewal.
    if ((value == MoveAIMode::Flee || value == MoveAIMode::CautionFlee) && mode != value) {
        steering.lockFleeDirection = false;
        steering.fleeAngle = 0;
        steering.fleeAngleSide = EngineWrapper::Range(0, 2) == 1;
        steering.stuckTime = 1;
        steering.lastStuckAngle = targetObject ? AngleToTarget() : 0;
        steering.lastPosition = Position();
    }
    mode = value;
    targetLostTimeout = -1;
    fleeTimeout = -1;
    speed = SpeedOf(value);
    if (value == MoveAIMode::Flee) {
        fleeTimeout = settings->flee->fleeTime;
    }
    if (value != MoveAIMode::Idle) {
        // Comes last because the destination depends on what was set above: `mode` decides between
        // towards and away, `speed` gives the length of a flight step, and a running
        // `targetLostTimeout` could keep a hunter from getting a new position.
        UpdateTargetPosition(/*force=*/true);
        return;
    }
    ClearTarget(/*remember=*/false);
    PerformIdle();
}

void MoveAIComponent::SetTarget(Ref<QarnFramework::Combatant> target, MoveAIMode newMode) {
    // A combatant cannot be its own target: the request clears the target and stops it, but leaves
    // the mode as it is.
    if (target == combatant) {
        targetObject = nullptr;
        targetCombatant = nullptr;
        Stop();
        return;
    }
    targetCombatant = target;
    targetObject = target ? target->Object()->WorldObject() : nullptr;
    SetMode(newMode);
}

void MoveAIComponent::SetTarget(Ref<Engine::WorldObject> target, MoveAIMode newMode) {
    targetCombatant = nullptr;
    if (target == Object()) {
        targetObject = nullptr;
        Stop();
        return;
    }
    targetObject = target;
    SetMode(newMode);
}

// `Stop` needs the old target and mode, so both are cleared after it. With `remember` they are
// kept for `OnFrame` to restore; without it, an earlier remembered target is forgotten too.
// `pointOfInterest` is not touched.
void MoveAIComponent::ClearTarget(bool remember) {
    Stop();
    StopIdle();
    if (remember) {
        lastTarget = targetObject;
        lastCombatant = targetCombatant;
        lastMode = mode;
    } else {
        lastTarget = nullptr;
        lastCombatant = nullptr;
        lastMode = MoveAIMode::Idle;
    }
    targetObject = nullptr;
    targetCombatant = nullptr;
    mode = MoveAIMode::Idle;
}

// Meant to be asked at most once a frame, since each call during the wait takes off a whole
// frame's time. With an interval of 3, the first miss starts the wait, and the target is dropped
// after 3 seconds without detection. Seeing it again ends the wait, though that call still returns
// true.
bool MoveAIComponent::IsTargetLost() {
    if (!targetCombatant) {
        return false;
    }
    if (targetLostTimeout > 0) {
        targetLostTimeout -= Qarn::Game()->DeltaMovementTime();
        if (settings->useDetection && settings->Detect(combatant, targetCombatant)) {
            targetLostTimeout = -1;
        } else if (targetLostTimeout <= 0) {
            targetLostTimeout = -1;
            ClearTarget(/*remember=*/false);
        }
        return true;
    }
    if (settings->Detect(combatant, targetCombatant) || settings->IsSelectedTarget(combatant, targetCombatant)) {
        return false;
    }
    // An interval of 0 or less means no waiting: the target is dropped at the first miss.
    if (settings->targetPositionCheck->targetLostInterval > 0) {
        targetLostTimeout = settings->targetPositionCheck->targetLostInterval;
    } else {
        ClearTarget(/*remember=*/false);
    }
    return true;
}

// Adds to the caller's list without emptying it, so the finds of several combatants can be
// gathered in one list without duplicates.
void MoveAIComponent::GetDetectedTargets(List<Ref<QarnFramework::Combatant>>& list) {
    for (auto target : detectedTargets) {
        list.AddUnique(target);
    }
}

// Moving

HorizontalPlaneType MoveAIComponent::Plane() {
    return PlaneOf(settings->horizontalPlane);
}

Vector3 MoveAIComponent::Position() {
    return GetTransform()->Position();
}

// The range does not set the distance, which is fixed at 0.1; it only tells whether height counts.
// A range of another class than the two tested ignores height.
bool MoveAIComponent::StandsAt(Vector3 position, Ref<IRange> range) {
    auto values = As<Range>(range);
    auto rangeValue = As<RangeValue>(range);
    const bool ignoreHeight = values       ? values->ignoreHeightDistance
                              : rangeValue ? rangeValue->ignoreHeightDistance
                                           : true;
    return VectorHelper::Distance(Position(), position, ignoreHeight, Plane()) <= 0.1f;
}

// Brings the angle into 0 to 360, so -30 becomes 330. It needs a `targetObject`, which callers
// check first.
float MoveAIComponent::AngleToTarget() {
    const float angle =
        VectorHelper::HorizontalAngleGlobal(GetTransform(), targetObject->GetTransform()->Position(), Plane());
    return angle < 0 ? angle + 360 : angle;
}

void MoveAIComponent::InitMoveComponent() {
    if (settings) {
        mover->Prepare(*settings, Object());
    }
}

void MoveAIComponent::SetMovePosition(Vector3 position) {
    isMoving = true;
    const float speedValue = speed ? speed->GetSpeed(combatant) : 0.0f;
    const Vector3 current = Position();
    Vector3 destination = position;
    // In these modes `position` is what to get away from. Standing at (5, 0, 0) with a threat at
    // (3, 0, 0) and speed 4, the direction is (1, 0, 0) and the destination (9, 0, 0). A direction
    // locked by `CheckStuck` takes the place of the computed one.
    if (IsAwayMode(mode)) {
        const Vector3 away = steering.lockFleeDirection ? steering.fleeDirection : (current - position).Normalized();
        destination = current + away * speedValue;
    }
    // Kept because the area check may move `destination`; the trace compares the two to tell
    // whether an area holds the combatant back.
    const Vector3 asked = destination;
    Qarn::Game()->Scene()->GetPointWithinMoveAIArea(combatant, destination, current);
    movePosition = destination;
    InitMoveComponent();
    const bool carried = mover->MoveTo(*settings, speedValue, destination);
    if (PlayTrace::AI()) {
        TraceStill(asked, destination, speedValue, carried);
    }
}

// Explains a combatant that should move and does not, by three causes in turn: nothing carries it,
// its speed is zero or less although the goal is more than 0.1 away, or an area pulled the goal
// back to where it stands.
void MoveAIComponent::TraceStill(Vector3 asked, Vector3 destination, float speedValue, bool carried) {
    const Vector3 current = Position();
    std::string why;
    if (!carried) {
        why = mover->NothingMoves(*settings);
    } else if (speedValue <= 0 && mover->TakesSpeed(*settings) && Vector3::Distance(current, destination) > 0.1f) {
        why = "its speed for the way it goes now comes to " + ToString(speedValue);
    } else if (Vector3::Distance(current, destination) <= 0.1f && Vector3::Distance(asked, destination) > 0.1f) {
        why =
            "a MoveAIArea keeps it where it stands, short of the point it heads for (which lies in an area that keeps "
            "move AIs out, or outside those that keep them in)";
    }
    if (why.empty()) {
        // Stepping about where it was held, as a mover that overshoots its goal does, is not moving on.
        if (Vector3::Distance(current, toldStillAt) > 1) {
            toldStill.clear();
        }
        return;
    }
    if (why == toldStill || !combatant) {
        return;
    }
    toldStill = why;
    toldStillAt = current;
    PlayTrace::Write("move ai \"" + settings->name + "\" for \"" + combatant->GetName() +
                     "\": is to move and stays where it stands, since " + why);
}

void MoveAIComponent::UpdateTargetPosition(bool force) {
    if (!targetObject) {
        return;
    }
    if (!force && targetPosTimeout >= 0 && movePosition == targetObject->GetTransform()->Position()) {
        return;
    }
    const bool hunting = mode == MoveAIMode::Hunt || mode == MoveAIMode::CautionHunt;
    // After losing sight of its target, a hunter normally walks on to the last position it was
    // given. `lostPositionCheck` lets it go on learning where the target is during the wait.
    if (hunting && targetLostTimeout > 0 && !settings->targetPositionCheck->lostPositionCheck) {
        return;
    }
    Vector3 position = targetObject->GetTransform()->Position();
    if (mode == MoveAIMode::Hunt && targetCombatant) {
        position = settings->hunting->GetTargetPosition(this);
    } else if (mode == MoveAIMode::CautionHunt && targetCombatant) {
        // `place` is filled by the call in the condition and used only when that call succeeds;
        // otherwise a follower heads for the target itself.
        position = settings->caution->GetTargetPosition(this);
    } else if (Vector3 place;
               mode == MoveAIMode::Follow && combatant->Group()->GetFormationPosition(combatant, place)) {
        position = place;
    } else if (mode == MoveAIMode::Protect && targetCombatant && protectedCombatant) {
        position = settings->protection->GetTargetPosition(this);
    }
    SetMovePosition(position);
    auto check = settings->targetPositionCheck;
    targetPosTimeout = targetCombatant ? check->GetTargetCheckInterval(combatant, targetCombatant, Plane())
                                       : check->GetTargetCheckInterval(Object(), targetObject, Plane());
}

void MoveAIComponent::Stop() {
    // The turn towards the target happens even when the combatant was not moving. It needs
    // `targetCombatant` and `mode` as they were, so callers that want it clear them afterwards.
    if (targetCombatant && IsReactionMode(mode) && ReactionOf(mode)->stoppedLookAtTarget) {
        combatant->Object()->LookAt(targetCombatant);
    }
    if (isMoving) {
        isMoving = false;
        InitMoveComponent();
        mover->Stop(*settings);
    }
}

// Without a move range the combatant is never out of it. This is not written as the opposite of
// `IsOutOfMoveRange`, as each puts its own question to the range.
bool MoveAIComponent::IsInMoveRange() {
    return !settings->useMoveRange || !settings->moveRange || settings->moveRange->InRange(startPosition, combatant);
}

bool MoveAIComponent::IsOutOfMoveRange() {
    return settings->useMoveRange && settings->moveRange && settings->moveRange->OutOfRange(startPosition, combatant);
}

Ref<IRange> MoveAIComponent::HuntStopRange() {
    // The range of a chosen action overrides the reaction's own stop range, so the combatant halts
    // where it can use that action. Caution and protection follow the same rule.
    return actionUseRange ? actionUseRange : Ref<IRange>(settings->hunting->stopRange);
}

Ref<IRange> MoveAIComponent::CautionStopRange() {
    return actionUseRange ? actionUseRange : Ref<IRange>(settings->caution->stopRange);
}

Ref<IRange> MoveAIComponent::ProtectStopRange() {
    return actionUseRange ? actionUseRange : Ref<IRange>(settings->protection->stopRange);
}

// Turning away from a corner: after 0.2 seconds of little headway the flight turns sideways, further each time.
void MoveAIComponent::CheckStuck() {
    if (steering.stuckTime > 0) {
        steering.stuckTime -= Qarn::Game()->DeltaMovementTime();
        return;
    }
    steering.stuckTime = 0.2f;
    const Vector3 current = Position();
    // Less than 0.05 between two checks counts as stuck. The turn starts at 90 degrees to the
    // chosen side and grows by 5 each time: 90, 95, 100 and so on. Past 360 it returns to 0,
    // straight away from the threat, and the next check begins at 90 again.
    if (Vector3::Distance(current, steering.lastPosition) < 0.05f && targetObject) {
        float& angle = steering.fleeAngle;
        if (steering.fleeAngleSide) {
            angle = angle < 90 ? 90 : angle + 5;
        } else {
            angle = angle > -90 ? -90 : angle - 5;
        }
        if (angle > 360 || angle < -360) {
            angle = 0;
        }
        steering.lastStuckAngle = AngleToTarget();
        const Vector3 away = (current - targetObject->GetTransform()->Position()).Normalized();
        const bool xy = Plane() == HorizontalPlaneType::XY;
        const Quaternion turn =
            xy ? Quaternion::AngleAxis(-angle, Vector3(0, 0, 1)) : Quaternion::AngleAxis(angle, Vector3(0, 1, 0));
        steering.fleeDirection = turn * away;
        // From now on `SetMovePosition` uses this direction instead of the straight line away from
        // the threat, which had led into the obstacle.
        steering.lockFleeDirection = true;
    } else if (targetObject && std::abs(AngleToTarget() - steering.lastStuckAngle) > 90) {
        steering.fleeAngle = 0;
        steering.lockFleeDirection = false;
        steering.fleeAngleSide = EngineWrapper::Range(0, 2) == 1;
    }
    steering.lastPosition = current;
}

// As the starter of its idle events

void MoveAIComponent::EventEnded() {
    // Cleared before `NextWaypoint`, because `HandleTarget` holds off while an idle event is set.
    idleMoveEvent = nullptr;
    NextWaypoint();
}

void MoveAIComponent::DontDestroy() {}

void MoveAIComponent::OnSceneLoaded() {}

Ref<Engine::WorldObject> MoveAIComponent::WorldObject() {
    return Object();
}

}  // namespace QarnFramework
