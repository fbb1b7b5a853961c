/*
 * Steers a move AI through one frame of hunting, caution, flight or protection. The reactions hold
 * settings, while the mode, target and timeouts that change from frame to frame live in the
 * MoveAIComponent passed to Use. The steps are much alike: take a nearer target, stop at the stop
 * point, go home when too far out, or refresh the way to the target. A step that settles the frame
 * returns at once, so the order of the steps decides which one wins. Hunting and fleeing also read
 * conditions stored under older keys.
 */
#include "framework/battle/move_ai/move_ai_reaction.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(MoveAIReaction, BaseData) {
    QARN_STORED(enabled, stoppedLookAtTarget, detectionGameEvent, detectionWaitForEvent, useRange, range, stopRange);
    QARN_MEANS(enabled, "The move AI reacts this way to a detected target that meets the conditions.");
    QARN_MEANS(stoppedLookAtTarget, "On stopping, the combatant turns to look at its target.");
    QARN_MEANS(detectionGameEvent, "A move event run when a target is detected for this reaction.");
    QARN_MEANS(detectionWaitForEvent, "The reaction waits until `detectionGameEvent` has ended.");
    QARN_MEANS(
        useRange,
        "The reaction holds only within `range` of where the combatant started; beyond it, the combatant goes back.");
    QARN_MEANS(range, "How far from its start the reaction reaches, with `useRange`.");
    QARN_MEANS(stopRange,
               "How near the combatant stops: to the target when hunting or cautious, as the distance fled, or between "
               "the protected member and the target.");
}

QARN_CLASS(MoveAIApproach, MoveAIReaction) {
    QARN_STORED(useTargetChange, useActionStopRange, useStopAngle, stopAngleLocal, stopAngle, needed, condition);
    QARN_MEANS(useTargetChange, "A nearer detected target that fits is taken in place of the current one.");
    QARN_MEANS(useActionStopRange, "The range of the action the battle AI chose takes the place of `stopRange`.");
    QARN_MEANS(useStopAngle, "The combatant stops at `stopAngle` around the target, in place of on the way to it.");
    QARN_MEANS(stopAngleLocal,
               "The angle is measured from the way the target faces, in place of the world's directions.");
    QARN_MEANS(stopAngle, "The angle around the target at which it stops, with `useStopAngle`.");
    QARN_MEANS(needed, "Whether one of `condition` must hold or all of them.");
    QARN_MEANS(condition, "What the combatant and its target must be for the reaction.");
}

QARN_CLASS(MoveAIHunting, MoveAIApproach) {
    QARN_STORED(useStopRange);
    QARN_MEANS(useStopRange, "The hunt stops at `stopRange` from the target; off, it goes all the way.");
}

QARN_CLASS(MoveAICaution, MoveAIApproach) {
    QARN_STORED(criticalRange, criticalCancelCasting, preventCornered, criticalAlwaysCheck, criticalUseAllDetected,
                criticalIgnoreConditions);
    QARN_MEANS(criticalRange, "A target nearer than this makes the cautious combatant flee.");
    QARN_MEANS(criticalCancelCasting, "Coming within `criticalRange` cancels the combatant's cast.");
    QARN_MEANS(preventCornered,
               "While keeping its distance, the combatant turns aside when it is stuck, so it is not cornered.");
    QARN_MEANS(criticalAlwaysCheck,
               "`criticalRange` is checked at every look for targets, also while not being cautious.");
    QARN_MEANS(criticalUseAllDetected,
               "Any detected target within `criticalRange` makes it flee, not only the current one.");
    QARN_MEANS(criticalIgnoreConditions,
               "With `criticalUseAllDetected`, the other targets need not meet the conditions.");
}

QARN_CLASS(MoveAIFlee, MoveAIReaction) {
    QARN_STORED(fleeTime, preventCornered, useStopRange, needed, condition);
    QARN_MEANS(fleeTime, "The seconds it flees before giving up; 0, it does not flee.");
    QARN_MEANS(preventCornered, "While fleeing, the combatant turns aside when it is stuck, so it is not cornered.");
    QARN_MEANS(useStopRange, "It stops fleeing once it is beyond `stopRange` from the target.");
    QARN_MEANS(needed, "Whether one of `condition` must hold or all of them.");
    QARN_MEANS(condition, "What the combatant and its target must be for it to flee.");
}

QARN_CLASS(MoveAIProtection, MoveAIReaction) {
    QARN_STORED(stopRangeFromProtected, useActionStopRange, neededTarget, conditionTarget, neededMember,
                conditionMember);
    QARN_MEANS(stopRangeFromProtected, "It stands at `stopRange` from the protected member; off, from the target.");
    QARN_MEANS(useActionStopRange, "The range of the action the battle AI chose takes the place of `stopRange`.");
    QARN_MEANS(neededTarget, "Whether one of `conditionTarget` must hold or all of them.");
    QARN_MEANS(conditionTarget, "What a target must be for it to be protected against.");
    QARN_MEANS(neededMember, "Whether one of `conditionMember` must hold or all of them.");
    QARN_MEANS(conditionMember, "What a group member must be for it to be protected; the nearest that fits is.");
}

namespace {

// Passes null through for a null combatant, so callers need one test on the result before they
// read a transform.
Ref<WorldObject> ReactionSceneObject(Ref<Combatant> combatant) {
    return combatant ? combatant->Object()->WorldObject() : nullptr;
}

/// Older projects kept the conditions of a reaction in the move AI, under keys of their own.
void ReactionUpgradeConditions(Ref<DataObject> data, const std::string& key, List<Ref<MoveCondition>>& condition) {
    // Without the older key the list is left alone, so conditions that the usual SetData has just
    // read are kept.
    if (!data->ContainsArray<Ref<DataObject>>(key)) {
        return;
    }
    // The older entries replace what was loaded before; without clearing they would be added to it
    // and change what has to hold.
    condition.Clear();
    for (auto entry : data->GetFileArray(key)) {
        // An empty entry still becomes a condition with default values, so the list keeps as many
        // entries as the stored array.
        auto upgraded = Make<MoveCondition>();
        if (entry) {
            upgraded->SetData(entry);
        }
        condition.Add(upgraded);
    }
}

/// The range is made anew, and filled from the older sub object when there is one.
void ReactionUpgradeRange(Ref<DataObject> data, const std::string& flag, const std::string& key, bool& use,
                          Ref<RangeValue>& range) {
    data->Get(flag, use);
    // With the flag off the range is not touched. With it on but no sub object stored, the range
    // is a new RangeValue with its defaults, not the one that was there before.
    if (use) {
        range = Make<RangeValue>();
        if (auto stored = data->GetFile(key)) {
            range->SetData(stored);
        }
    }
}

}  // namespace

// What the reactions share

bool MoveAIReaction::IsInRange(Vector3 startPosition, Ref<Combatant> combatant) {
    // A reaction without a limit, or with the limit on but no range set, counts as in range
    // everywhere.
    return !useRange || !range || range->InRange(startPosition, combatant);
}

// Without a limit this is false everywhere, so SentHome does nothing for such a reaction. A
// negated IsInRange would not do in its place: a combatant inside the threshold band would then
// turn back early.
bool MoveAIReaction::IsOutOfRange(Vector3 startPosition, Ref<Combatant> combatant) {
    return useRange && range && range->OutOfRange(startPosition, combatant);
}

bool MoveAIReaction::ConditionsHold(Needed needed, const List<Ref<MoveCondition>>& conditions, Ref<Combatant> combatant,
                                    Ref<Combatant> target) {
    // The empty list has to be answered here, because Any finds nothing in it and Needed::One
    // would refuse everybody.
    if (conditions.IsEmpty()) {
        return true;
    }
    // A null entry counts as failed: with Needed::One it is passed over, otherwise it fails the
    // whole list.
    const auto holds = [&](const Ref<MoveCondition>& entry) { return entry && entry->IsValid(combatant, target); };
    return needed == Needed::One ? conditions.Any(holds) : conditions.All(holds);
}

// Counts on detectedTargets being ordered nearest first, as only entries ahead of the current
// target are tried. With the current target at index 2, entries 0 and 1 are tried in that order;
// at index 0 nothing is nearer and the result is null.
Ref<Combatant> MoveAIReaction::NearerTarget(Ref<MoveAIComponent> component, FunctionRef<bool(Ref<Combatant>)> accepts) {
    const auto& detected = component->detectedTargets;
    if (detected.Count() < 2) {
        return {};
    }
    const int current = detected.IndexOf(component->targetCombatant);
    for (int i = 0; i < current; ++i) {
        if (detected[i] && accepts(detected[i])) {
            return detected[i];
        }
    }
    return {};
}

// Scales the way by distance / length. From x = 0 towards x = 10, a distance of 3 gives x = 3, and
// a distance of 12 gives x = 10, the end point itself.
Vector3 MoveAIReaction::PointTowards(Vector3 from, Vector3 towards, float distance) {
    const Vector3 way = towards - from;
    const float length = way.Length();
    // Two points in one place have a length of 0, which must not reach the division below; the
    // second test catches that when the distance is negative.
    if (length <= distance || length <= 0) {
        return towards;
    }
    return from + way * (distance / length);
}

// The plain stop point lies on the line from the target to the component, so the component keeps
// to its own side. With the target at x = 10, the component at x = 0 and a stop distance of 4, it
// is x = 6. A component already nearer than the stop distance gets its own position back and does
// not step away to regain it.
Vector3 MoveAIReaction::ApproachPosition(Ref<MoveAIComponent> component, Ref<IRange> stopRange, bool useAngle,
                                         float angle, bool angleLocal) {
    auto target = component->targetCombatant;
    auto targetObject = ReactionSceneObject(target);
    if (!targetObject) {
        return component->Position();
    }
    if (!stopRange) {
        return targetObject->GetTransform()->Position();
    }
    // The angled point depends on the target and the angle, not on the side the component comes
    // from, so the way there may lead around the target.
    if (useAngle) {
        return stopRange->GetAngledPosition(target, angle, angleLocal, component->Plane());
    }
    return PointTowards(targetObject->GetTransform()->Position(), component->Position(),
                        stopRange->GetInRangeDistance(target));
}

// True means that the component has a new course and the caller must end its frame; going on would
// put a target position over the way home.
bool MoveAIReaction::SentHome(Ref<MoveAIComponent> component) {
    if (!IsOutOfRange(component->startPosition, component->combatant)) {
        return false;
    }
    // Both timeouts are reset together with the target, so no countdown left from the reaction
    // carries over into the walk home.
    component->targetLostTimeout = -1;
    component->fleeTimeout = -1;
    component->ClearTarget(/*remember=*/false);
    // Mode and destination are set after ClearTarget, so they have the last word over whatever
    // clearing the target sets.
    component->SetMode(MoveAIMode::Waypoint);
    component->SetMovePosition(component->startPosition);
    return true;
}

// Hunting

void MoveAIHunting::SetData(Ref<DataObject> data) {
    // The current keys are read first and the older ones on top. The older flag decides: data
    // without useHunting is kept as it was just read.
    MoveAIApproach::SetData(data);
    if (!data->Contains<bool>("useHunting")) {
        return;
    }
    data->Get("useHunting", enabled);
    ReactionUpgradeRange(data, "useHuntingRange", "huntingRange", useRange, range);
    ReactionUpgradeRange(data, "useHuntingStopRange", "huntingStopRange", useStopRange, stopRange);
    data->Get("huntingNeeded", needed);
    ReactionUpgradeConditions(data, "huntingCondition", condition);
}

// Only an aggressive combatant hunts, whatever the conditions say. Use asks the same of a nearer
// target before changing to it.
bool MoveAIHunting::IsHunting(Ref<Combatant> combatant, Ref<Combatant> target) {
    return enabled && combatant->IsAggressive() && ConditionsHold(needed, condition, combatant, target);
}

Vector3 MoveAIHunting::GetTargetPosition(Ref<MoveAIComponent> component) {
    if (!enabled || !useStopRange) {
        auto targetObject = ReactionSceneObject(component->targetCombatant);
        return targetObject ? targetObject->GetTransform()->Position() : component->Position();
    }
    // The range is asked of the component rather than read from stopRange, so this position and
    // the StandsAt tests in Use and ReachedTarget go by the same one.
    return ApproachPosition(component, component->HuntStopRange(), useStopAngle, stopAngle, stopAngleLocal);
}

// Without a stop range there is no point to hold, and the answer is true wherever the combatant
// stands. Otherwise the stop point is worked out on each call, so it follows a moving target.
bool MoveAIHunting::ReachedTarget(Ref<MoveAIComponent> component) {
    return !enabled || !useStopRange || component->StandsAt(GetTargetPosition(component), component->HuntStopRange());
}

void MoveAIHunting::Use(Ref<MoveAIComponent> component) {
    // A disabled hunt skips target change, stopping and the way home but still follows its target,
    // because Hunt mode can be set without this reaction, as DamagedBy does.
    if (enabled) {
        const Vector3 position = GetTargetPosition(component);
        auto combatant = component->combatant;
        if (useTargetChange) {
            if (auto nearer =
                    NearerTarget(component, [&](Ref<Combatant> other) { return IsHunting(combatant, other); })) {
                // The position worked out above belongs to the old target, so the frame ends here
                // and the next one starts from the new target.
                component->SetTarget(nearer, MoveAIMode::Hunt);
                return;
            }
        }
        // Stopping is tested before the way home: a hunter at its stop point stays there even
        // outside its range, and is sent home only when it no longer stands there.
        if (useStopRange && component->StandsAt(position, component->HuntStopRange())) {
            component->targetPosTimeout = -1;
            component->Stop();
            return;
        }
        if (SentHome(component)) {
            return;
        }
    }
    // A lost target gets no forced refresh, so its present position is not handed to a combatant
    // that has lost it.
    if (!component->IsTargetLost()) {
        component->UpdateTargetPosition(/*force=*/true);
    }
}

// Caution

MoveAICaution::MoveAICaution() {
    // The default stop distance of 5 lies beyond the default critical range of 3, so a combatant
    // standing at it is not at once made to flee.
    stopRange = Make<RangeValue>(5.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f);
}

bool MoveAICaution::IsCautious(Ref<Combatant> combatant, Ref<Combatant> target) {
    return enabled && combatant->IsAggressive() && ConditionsHold(needed, condition, combatant, target);
}

Vector3 MoveAICaution::GetTargetPosition(Ref<MoveAIComponent> component) {
    if (!enabled) {
        auto targetObject = ReactionSceneObject(component->targetCombatant);
        return targetObject ? targetObject->GetTransform()->Position() : component->Position();
    }
    return ApproachPosition(component, component->CautionStopRange(), useStopAngle, stopAngle, stopAngleLocal);
}

// Unlike the hunt, caution has no switch for its stop range, so the stop point counts whenever
// caution is enabled.
bool MoveAICaution::ReachedTarget(Ref<MoveAIComponent> component) {
    return !enabled || component->StandsAt(GetTargetPosition(component), component->CautionStopRange());
}

// Runs before the mode or target changes in both branches of CheckCritical. SetActionTarget with
// null drops the action's range and stop angle and returns, so the flight is not tied to an action
// that is being given up.
void MoveAICaution::CriticalReaction(Ref<MoveAIComponent> component) {
    if (criticalCancelCasting) {
        component->combatant->Actions()->CancelCast();
    }
    component->targetPosTimeout = -1;
    component->targetLostTimeout = -1;
    component->SetActionTarget(nullptr);
}

bool MoveAICaution::CheckCritical(Ref<MoveAIComponent> component) {
    if (!enabled) {
        return false;
    }
    auto combatant = component->combatant;
    auto target = component->targetCombatant;
    // The current target is not tested against the conditions again, and only the mode changes,
    // since it stays the target.
    if (target && criticalRange->InRange(combatant, target)) {
        CriticalReaction(component);
        component->SetMode(MoveAIMode::CautionFlee);
        return true;
    }
    if (!criticalUseAllDetected) {
        return false;
    }
    // The loop runs over a copy, so it does not depend on the component's own list while the
    // target is being switched.
    for (auto other : List<Ref<Combatant>>(component->detectedTargets)) {
        // The first fitting entry in list order becomes the target, so the combatant backs away
        // from that one and not from the one it was watching.
        if (other && criticalRange->InRange(combatant, other) &&
            (criticalIgnoreConditions || IsCautious(combatant, other))) {
            CriticalReaction(component);
            component->SetTarget(other, MoveAIMode::CautionFlee);
            return true;
        }
    }
    return false;
}

// Two modes alternate here. CautionHunt closes in to the stop point and turns into CautionFlee
// when a target is within criticalRange; the flight lasts until the target is out of the stop
// range. With the defaults of 3 and 5, radii aside, a target at 2.5 starts the flight, at 4 it
// goes on, and beyond 5 the combatant returns to CautionHunt. The gap between the two ranges keeps
// the mode from flipping back and forth.
void MoveAICaution::Use(Ref<MoveAIComponent> component) {
    auto combatant = component->combatant;
    if (useTargetChange) {
        if (auto nearer = NearerTarget(component, [&](Ref<Combatant> other) { return IsCautious(combatant, other); })) {
            component->SetTarget(nearer, MoveAIMode::CautionHunt);
            return;
        }
    }
    // Here the way home comes before the stop test, unlike in the hunt, so a cautious combatant
    // leaves its stop point or breaks off its flight once it is out of range.
    if (SentHome(component)) {
        return;
    }
    if (component->mode == MoveAIMode::CautionHunt) {
        // This must come before the stop test, or a combatant resting at its stop point would
        // return without noticing a target that walks up to it.
        if (CheckCritical(component)) {
            return;
        }
        if (component->StandsAt(GetTargetPosition(component), component->CautionStopRange())) {
            component->targetPosTimeout = -1;
            component->Stop();
            return;
        }
        if (!component->IsTargetLost()) {
            component->UpdateTargetPosition(/*force=*/true);
        }
        return;
    }
    auto range = component->CautionStopRange();
    if (range && range->OutOfRange(combatant, component->targetCombatant)) {
        component->targetPosTimeout = -1;
        component->targetLostTimeout = -1;
        component->SetMode(MoveAIMode::CautionHunt);
        return;
    }
    // Only the backing away checks for being stuck; the closing-in branch has returned by now.
    if (preventCornered) {
        component->CheckStuck();
    }
}

// Fleeing

void MoveAIFlee::SetData(Ref<DataObject> data) {
    MoveAIReaction::SetData(data);
    if (!data->Contains<bool>("useFlee")) {
        return;
    }
    // Only the flag, the choice of needed and the conditions have older keys here; fleeTime and
    // the ranges stay as the base class read them.
    data->Get("useFlee", enabled);
    data->Get("fleeNeeded", needed);
    ReactionUpgradeConditions(data, "fleeCondition", condition);
}

// Aggressiveness is not asked for, unlike in hunting, caution and protection, so a peaceful
// combatant can flee.
bool MoveAIFlee::IsFlee(Ref<Combatant> combatant, Ref<Combatant> target) {
    return enabled && ConditionsHold(needed, condition, combatant, target);
}

void MoveAIFlee::Use(Ref<MoveAIComponent> component) {
    if (fleeTime <= 0) {
        return;
    }
    // Counts down in movement time. With 2 seconds left and frames of 0.5, the fourth frame
    // reaches 0 and ends the flight.
    component->fleeTimeout -= Qarn::Game()->DeltaMovementTime();
    if (SentHome(component)) {
        return;
    }
    auto combatant = component->combatant;
    auto target = component->targetCombatant;
    // A stop range that is switched on but not set counts as off, so distance from the target then
    // does not end the flight.
    const bool useStop = useStopRange && stopRange;
    if (component->fleeTimeout <= 0 || (useStop && stopRange->OutOfRange(combatant, target))) {
        component->fleeTimeout = -1;
        component->ClearTarget(/*remember=*/false);
        return;
    }
    if (preventCornered) {
        component->CheckStuck();
    }
    // Inside the threshold band the target is neither in nor out of range, and no new position is
    // forced there.
    if (useStop && stopRange->InRange(combatant, target)) {
        component->UpdateTargetPosition(/*force=*/true);
    }
}

// Protection

MoveAIProtection::MoveAIProtection() {
    // Unlike the default of caution, this one leaves the radii out of its distance of 3.
    stopRange = Make<RangeValue>(3.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/true, 0.0f);
}

bool MoveAIProtection::CheckProtectFrom(Ref<Combatant> combatant, Ref<Combatant> target) {
    return enabled && combatant->IsAggressive() && ConditionsHold(neededTarget, conditionTarget, combatant, target);
}

bool MoveAIProtection::CheckProtectMember(Ref<Combatant> combatant, Ref<Combatant> member) {
    // The member takes the target's place in the conditions, which are tested between the
    // combatant and that member.
    return enabled && combatant->IsAggressive() && ConditionsHold(neededMember, conditionMember, combatant, member);
}

Ref<Combatant> MoveAIProtection::GetProtectedMember(Ref<MoveAIComponent> component) {
    auto combatant = component->combatant;
    const auto members = List<Ref<Combatant>>(combatant->Group()->GetBattle());
    // A count below 2 leaves nobody besides the combatant itself to protect.
    if (members.Count() < 2) {
        return {};
    }
    Ref<Combatant> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto member : members) {
        if (!member || member == combatant || !CheckProtectMember(combatant, member)) {
            continue;
        }
        const float distance = combatant->Object()->DistanceTo(member, /*ignoreHeightDistance=*/true,
                                                               /*ignoreComRad=*/false, component->Plane());
        // The first fitting member is taken whatever its distance; after that only a strictly
        // smaller distance replaces it. Distances of 4, 2 and 2 give the second member, so a tie
        // goes to the earlier one.
        if (!nearest || distance < nearestDistance) {
            nearest = member;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The protector stands between the two, at its stop distance from the target, or from the one it protects.
Vector3 MoveAIProtection::GetTargetPosition(Ref<MoveAIComponent> component) {
    auto target = component->targetCombatant;
    auto shielded = component->protectedCombatant;
    auto targetObject = ReactionSceneObject(target);
    auto shieldedObject = ReactionSceneObject(shielded);
    auto range = component->ProtectStopRange();
    // With either side or the range missing there is no line to stand on, and the combatant's own
    // position is returned.
    if (!enabled || !targetObject || !shieldedObject || !range) {
        return component->Position();
    }
    const Vector3 targetPosition = targetObject->GetTransform()->Position();
    const Vector3 shieldedPosition = shieldedObject->GetTransform()->Position();
    // An action's range is measured from the target even with stopRangeFromProtected on. With the
    // target at x = 0, the member at x = 10 and a distance of 3, this gives x = 3 and the last
    // line x = 7. When the two are nearer together than the distance, the point is where the
    // member stands here, and where the target stands below.
    if (!stopRangeFromProtected || (useActionStopRange && component->HasActionRange())) {
        return PointTowards(targetPosition, shieldedPosition, range->GetInRangeDistance(target));
    }
    return PointTowards(shieldedPosition, targetPosition, range->GetInRangeDistance(shielded));
}

// Keeps the order of the hunt: a protector already in its place stays there and is not sent home,
// and a disabled protection only refreshes the target position.
void MoveAIProtection::Use(Ref<MoveAIComponent> component) {
    if (enabled) {
        if (component->StandsAt(GetTargetPosition(component), component->ProtectStopRange())) {
            component->targetPosTimeout = -1;
            component->Stop();
            return;
        }
        if (SentHome(component)) {
            return;
        }
    }
    if (!component->IsTargetLost()) {
        component->UpdateTargetPosition(/*force=*/true);
    }
}

}  // namespace QarnFramework
