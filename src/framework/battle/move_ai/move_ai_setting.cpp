/*
 * Binds a combatant's move AI component to its options and answers what that component needs to
 * know: which targets it detects, which point of interest is nearest and which idle event comes
 * next. Target detection fills one list in steps: chosen targets go in first, then the combatants
 * found in range that pass the configured detection ways, and group detection repeats this for the
 * other members into the same list. Points of interest go through the same detection ways but are
 * narrowed down to a single result. Outside of loading, the methods write no field of the setting;
 * the idle index, target lists, scratch lists and visited points belong to the caller and are
 * passed in.
 */
#include "framework/battle/move_ai/move_ai_setting.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_reaction.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

// The `comp...` names are not declared in `MoveAISetting` itself but inherited. Each stored name
// has its `QARN_MEANS` text below, so a field that is added, renamed or removed has to change in
// the class, in these lists and in its text together.
QARN_CLASS(MoveAISetting, BaseIndexData) {
    QARN_STORED(name, useMode, horizontalPlane, useMoveRange, moveRange, autoStop, stopDistance, stopTime, stopClear,
                compType, compAdd, compName, compSpeedMethod, compPositionMethod, compStopMethod);
    QARN_STORED(followSpeed, giveWaySpeed, huntingSpeed, fleeSpeed, protectionSpeed, waypointSpeed,
                pointOfInterestSpeed, waypointStopDistance, waypointIgnoreRadius, waypointResetTime, randomPatrol,
                patrolRadius, patrolFromCurrent, usePointsOfInterest, pointOfInterestTag, useIdle, idleRandom,
                idleBehaviour, followLeader, followNextInLine, leaderStopHunt);
    QARN_STORED(leaderNoWaypoint, followLeaderRange, giveWay, giveWayRange, autoRespawn, autoRespawnRange,
                leaderPriority, leaderPriorityRange, useDetection, useGroupDetection, detectOnlyLeader, detectOnDamage,
                detectAttackAllies, detectionTimeout, detectGroupTargets, groupTargetIndex, groupTargetInRange,
                detectIndividualTargets, individualTargetIndex, individualTargetInRange, selectedTargetNoDetection,
                detectionRange, detectionNeeded, detection, targetPositionCheck, hunting, flee, caution, protection);
    QARN_MEANS(name, "The move AI's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(useMode,
               "What the move AI does as it starts: decides by itself, or only idles, hunts, flees, is cautious or "
               "protects; steps can change it.");
    QARN_MEANS(horizontalPlane,
               "The plane in which it measures distances and angles: X and Z, or X and Y for 2D games.");
    QARN_MEANS(useMoveRange, "Keeps the combatant within `moveRange` of where it started; leaving it sends it back.");
    QARN_MEANS(moveRange, "How far from its start it may go, with `useMoveRange`.");
    QARN_MEANS(autoStop, "Stops moving once it has stayed within `stopDistance` of its goal for `stopTime` seconds.");
    QARN_MEANS(stopDistance, "How near the goal counts as arrived, with `autoStop`.");
    QARN_MEANS(stopTime, "The seconds within `stopDistance` before it stops, with `autoStop`.");
    QARN_MEANS(stopClear, "With `autoStop`, stopping also forgets the target.");
    QARN_MEANS(compType,
               "What moves the combatant: the built-in mover, a navigation agent, or a component named by `compName`.");
    QARN_MEANS(compAdd, "Adds the mover component to the combatant's object when it has none.");
    QARN_MEANS(compName, "The class of the custom mover component, with the custom `compType`.");
    QARN_MEANS(compSpeedMethod, "The custom mover's function that is given the speed.");
    QARN_MEANS(compPositionMethod, "The custom mover's function that is given the position to move to.");
    QARN_MEANS(compStopMethod, "The custom mover's function that stops it.");
    QARN_MEANS(followSpeed, "The speed while following the leader.");
    QARN_MEANS(giveWaySpeed, "The speed while giving way to the leader.");
    QARN_MEANS(huntingSpeed, "The speed while hunting a target.");
    QARN_MEANS(fleeSpeed, "The speed while fleeing.");
    QARN_MEANS(protectionSpeed, "The speed while moving to protect a group member.");
    QARN_MEANS(waypointSpeed, "The speed while walking its waypoints or patrolling.");
    QARN_MEANS(pointOfInterestSpeed, "The speed towards a point of interest that sets no speed of its own.");
    QARN_MEANS(waypointStopDistance, "How near a waypoint counts as reached.");
    QARN_MEANS(waypointIgnoreRadius,
               "Measures the distance to a waypoint from the combatant's centre, without taking off its radius.");
    QARN_MEANS(waypointResetTime,
               "Seconds without moving after which a waypoint counts as reached, so that it does not stay stuck.");
    QARN_MEANS(randomPatrol, "With no waypoints left, it walks to random points within `patrolRadius`.");
    QARN_MEANS(patrolRadius, "How far random patrol points lie, with `randomPatrol`.");
    QARN_MEANS(patrolFromCurrent, "Random patrol points lie around where it stands, in place of where it started.");
    // On by default, while `useDetection` is off by default, so a new setting looks for no points
    // until detection is switched on.
    QARN_MEANS(usePointsOfInterest,
               "With `useDetection`, it detects and walks to the nearest point of interest whose tag matches "
               "`pointOfInterestTag`.");
    QARN_MEANS(pointOfInterestTag, "Which points of interest count, with `usePointsOfInterest`.");
    QARN_MEANS(useIdle, "Runs one of `idleBehaviour`'s move events whenever it stops to idle, as at a waypoint.");
    QARN_MEANS(idleRandom, "Picks the idle behaviour at random in place of one after the other.");
    QARN_MEANS(idleBehaviour, "Move events run while idling, each by its own chance, with `useIdle`.");
    QARN_MEANS(followLeader, "Members who do not lead follow their group's leader.");
    QARN_MEANS(followNextInLine,
               "Each member follows the one before it in the group, in place of the leader, unless in formation.");
    QARN_MEANS(leaderStopHunt, "With `followLeader`, only the leader may hunt; members stop hunting.");
    QARN_MEANS(leaderNoWaypoint, "With `followLeader`, members follow no waypoints of their own.");
    QARN_MEANS(followLeaderRange, "How near the leader a following member stays.");
    QARN_MEANS(giveWay, "A member within `giveWayRange` of the leader steps out of the way.");
    QARN_MEANS(giveWayRange, "How near the leader a member gives way, with `giveWay`.");
    QARN_MEANS(autoRespawn,
               "A member farther than `autoRespawnRange` from the leader is placed near the leader again.");
    QARN_MEANS(autoRespawnRange,
               "The distance from the leader past which a member is placed again, with `autoRespawn`.");
    QARN_MEANS(leaderPriority,
               "A member farther than `leaderPriorityRange` from the leader leaves its target and follows.");
    QARN_MEANS(leaderPriorityRange,
               "The distance from the leader past which following comes first, with `leaderPriority`.");
    // This flag alone lets `DetectTargets` run. `IsDetectionEnabled` asks for more: at least one
    // entry in `detection` and at least one enabled reaction.
    QARN_MEANS(useDetection,
               "Looks for targets by `detection` every `detectionTimeout` seconds, to hunt, flee from, be cautious of "
               "or protect against.");
    QARN_MEANS(useGroupDetection, "Also takes the targets that the other group members' move AIs detect.");
    QARN_MEANS(detectOnlyLeader, "Detects only the leaders of other groups.");
    QARN_MEANS(detectOnDamage, "Being damaged makes it hunt the attacker, even undetected.");
    QARN_MEANS(detectAttackAllies, "While a status effect makes it attack allies, it detects allies too.");
    QARN_MEANS(detectionTimeout, "Seconds between looks for targets; the first look comes after a random part of it.");
    QARN_MEANS(detectGroupTargets, "Counts its group's chosen targets as detected.");
    QARN_MEANS(groupTargetIndex, "Which of the group's chosen targets count; -1, all of them.");
    QARN_MEANS(groupTargetInRange, "Group targets count only within `detectionRange`.");
    QARN_MEANS(detectIndividualTargets, "Counts its own chosen targets as detected.");
    QARN_MEANS(individualTargetIndex, "Which of its own chosen targets count; -1, all of them.");
    QARN_MEANS(individualTargetInRange, "Its own chosen targets count only within `detectionRange`.");
    QARN_MEANS(selectedTargetNoDetection, "While chosen targets are found, it looks for no others.");
    // Serves three checks: the search for candidates, the search for points of interest, and the
    // in-range test of chosen targets. Changing it moves all three together.
    QARN_MEANS(detectionRange, "How far it looks for targets and points of interest.");
    QARN_MEANS(detectionNeeded, "Whether one of `detection` must see a target, or all of them.");
    QARN_MEANS(detection, "The ways it detects: sight, movement or a trigger, each with its range and angle.");
    QARN_MEANS(targetPositionCheck, "How often a hunted target's position is checked, and when it counts as lost.");
    QARN_MEANS(hunting, "When and how it hunts a detected target.");
    QARN_MEANS(flee, "When and how it flees from a detected target.");
    QARN_MEANS(caution, "When it keeps its distance from a detected target.");
    QARN_MEANS(protection, "When it moves to protect a group member from a detected target.");
}

// One entry of `MoveAISetting::idleBehaviour`. The chance belongs to the entry, so being picked in
// turn does not yet mean that its event runs.
QARN_CLASS(IdleBehaviour, BaseData) {
    QARN_STORED(eventAsset, chance);
    QARN_MEANS(eventAsset, "The move event run while idling.");
    QARN_MEANS(chance, "The chance that the event runs each time it is picked.");
}

// Idling

void IdleBehaviour::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Gets the same data that the base class has just read, under the field's own name, so that
    // the asset source can take over what was stored there. It comes second so that it works on
    // the loaded `eventAsset`.
    eventAsset->Upgrade(data, "eventAsset");
}

// The chance is rolled anew on each call, and the asset is fetched only when the roll succeeds.
// Callers have to handle an empty result.
Ref<QarnMoveEvent> IdleBehaviour::GetEvent() {
    return Qarn::GameSettings()->CheckRandom(chance) ? eventAsset->Get() : nullptr;
}

// `lastIndex` is kept by the caller, so combatants that share this setting can each go through the
// list at their own pace. An empty result can mean that idling is off, that the list or the picked
// entry is empty, or that the chance failed; the caller can't tell which. When idling is off or
// the list is empty, the index stays as it was.
Ref<QarnMoveEvent> MoveAISetting::GetIdleEvent(int& lastIndex) {
    if (!useIdle || idleBehaviour.IsEmpty()) {
        return {};
    }
    if (idleRandom) {
        // The result is used as a subscript below, so this relies on `Range` leaving out its upper
        // bound, the count.
        lastIndex = EngineWrapper::Range(0, idleBehaviour.Count());
    } else if (++lastIndex < 0 || lastIndex >= idleBehaviour.Count()) {
        // Wraps round at the end and also catches a negative start. With three behaviours and a
        // start of -1, successive calls give 0, 1, 2, then 3 is reset to 0. The same test brings
        // back an index left over from a longer list.
        lastIndex = 0;
    }
    auto picked = idleBehaviour[lastIndex];
    return picked ? picked->GetEvent() : nullptr;
}

// Older projects kept hunting, fleeing and the target checks in the move AI itself.
void MoveAISetting::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    // Only the presence of the key matters, not whether it is true: it marks data in the older
    // layout. The three parts then read their fields from this outer object, after the base class
    // has loaded, so the older values are applied last. `caution` and `protection` take no part in
    // this.
    if (data->Contains<bool>("useHunting")) {
        hunting->SetData(data);
        flee->SetData(data);
        targetPositionCheck->SetData(data);
    }
}

// Can be called again for a combatant that already has the component: that one is reused and given
// this setting, so no second mover is added. Returns empty when there is no combatant or it has no
// object in the scene.
Ref<MoveAIComponent> MoveAISetting::AddAIMover(Ref<Combatant> combatant) {
    auto object = combatant ? combatant->Object()->WorldObject() : nullptr;
    if (!object) {
        return {};
    }
    auto component = object->GetComponent<MoveAIComponent>();
    // Has to be noted before `component` is filled in below, since afterwards a new component
    // looks the same as an existing one.
    const bool added = !component;
    if (added) {
        component = object->AddComponent<MoveAIComponent>();
    }
    component->SetSettings(this);
    component->SetCombatant(combatant);
    // Only a new component takes its original ID and use mode from here. One that switches to this
    // setting keeps the mode it is in, which steps may have changed, and still remembers the move
    // AI it began with.
    if (added) {
        component->SetOriginalMoveID(RealID());
        component->SetUseMode(useMode);
    }
    return component;
}

// Detection

bool MoveAISetting::IsDetectionEnabled() {
    // Detecting has a use only if something reacts to it, so one of the four reactions must be
    // enabled as well. Points of interest are not covered by this answer:
    // `GetNearestPointOfInterest` does its own, smaller test.
    return useDetection && !detection.IsEmpty() &&
           (hunting->enabled || flee->enabled || caution->enabled || protection->enabled);
}

// Combines the ways by `detectionNeeded`. If sight detects the target and movement does not, the
// result is true for `Needed::One` and false otherwise. An empty entry counts as a way that fails,
// so it makes no difference where one is enough but blocks detection where all are needed.
bool MoveAISetting::Detect(Ref<Combatant> combatant, Ref<Combatant> target) {
    const auto detects = [&](const Ref<MoveDetection>& entry) {
        return entry && entry->DetectedCombatant(combatant, target);
    };
    return detectionNeeded == Needed::One ? detection.Any(detects) : detection.All(detects);
}

// Goes through the ways in the same order and with the same treatment of empty entries as
// `Detect`; a change to the rule there has to be made here too.
const char* MoveAISetting::DetectionHindrance(Ref<Combatant> combatant, Ref<Combatant> target) {
    const char* first = nullptr;
    for (const auto& entry : detection) {
        const char* why = entry ? entry->CombatantHindrance(combatant, target) : "is not detected by an empty way";
        // One way without a hindrance settles it where one is enough, even if earlier ways had a
        // reason: with the reasons "A", none, "B", the result is none.
        if (detectionNeeded == Needed::One && !why) {
            return nullptr;
        }
        if (detectionNeeded != Needed::One && why) {
            return why;
        }
        // Keeps the earliest reason and never replaces it. Where all ways are needed, a reason has
        // already been returned above, so `first` stays null and the loop ends with "detected".
        first = first ? first : why;
    }
    return first;
}

// Same combining rule as `Detect`, asked of the ways' test for objects in place of combatants.
bool MoveAISetting::DetectPOI(Ref<Combatant> combatant, Ref<WorldObject> target) {
    const auto detects = [&](const Ref<MoveDetection>& entry) {
        return entry && entry->DetectedPOI(combatant, target);
    };
    return detectionNeeded == Needed::One ? detection.Any(detects) : detection.All(detects);
}

void MoveAISetting::AddSelectedTargets(Ref<Combatant> combatant, Ref<SelectedTargets> selected, int index, bool inRange,
                                       List<Ref<Combatant>>& targets) {
    if (!selected) {
        return;
    }
    // Turns the index into a half-open span. With five chosen targets, -1 gives 0 to 5, so all of
    // them, and 2 gives 2 to 3, so just one. Index 7 gives 7 to 5, so the loop does not run and
    // nothing is read past the end.
    const int first = index < 0 ? 0 : index;
    const int end = index < 0 ? selected->Count() : std::min(index + 1, selected->Count());
    for (int i = first; i < end; ++i) {
        auto target = selected->Get(i);
        // The list may already hold targets from another source or another group member, so
        // duplicates are dropped here. The range is measured from `combatant`, and only if
        // `inRange` asks for it.
        if (target && !targets.Contains(target) && (!inRange || detectionRange->InRange(combatant, target))) {
            targets.Add(target);
        }
    }
}

// Answers for a single target what `AddSelectedTargets` would add, without building a list. The
// two must agree on the meaning of the index and on the range test.
bool MoveAISetting::IsSelected(Ref<Combatant> combatant, Ref<SelectedTargets> selected, int index, bool inRange,
                               Ref<Combatant> target) {
    if (!selected) {
        return false;
    }
    // The count is compared before `Get`, so an index past the end means "not chosen": with two
    // targets, index 2 gives false.
    const bool listed =
        index < 0 ? selected->IsTarget(target) : index < selected->Count() && selected->Get(index) == target;
    return listed && (!inRange || detectionRange->InRange(combatant, target));
}

// Tells whether a target counts through being chosen, by the group or by the combatant itself, and
// not through the detection ways. It does not look at `useDetection`, unlike `DetectTargets`.
bool MoveAISetting::IsSelectedTarget(Ref<Combatant> combatant, Ref<Combatant> target) {
    if (!combatant || !target) {
        return false;
    }
    return (detectGroupTargets && IsSelected(combatant, combatant->Group()->SelectedTargets(), groupTargetIndex,
                                             groupTargetInRange, target)) ||
           (detectIndividualTargets && IsSelected(combatant, combatant->SelectedTargets(), individualTargetIndex,
                                                  individualTargetInRange, target));
}

// Adds to `targets` without clearing it, so that several calls can collect into one list; a caller
// that wants a fresh result has to empty it first. `detectable` is overwritten and means nothing
// to the caller afterwards.
void MoveAISetting::DetectTargets(Ref<Combatant> combatant, List<Ref<Combatant>>& targets,
                                  List<Ref<Combatant>>& detectable) {
    if (!useDetection) {
        return;
    }
    detectable.Clear();
    if (detectGroupTargets) {
        AddSelectedTargets(combatant, combatant->Group()->SelectedTargets(), groupTargetIndex, groupTargetInRange,
                           targets);
    }
    if (detectIndividualTargets) {
        AddSelectedTargets(combatant, combatant->SelectedTargets(), individualTargetIndex, individualTargetInRange,
                           targets);
    }
    // Looks at the whole list, so targets that were in it before this call also end the search
    // here.
    if (selectedTargetNoDetection && !targets.IsEmpty()) {
        return;
    }
    // Needs both the option and an active effect. The relation filter in the search below is then
    // ignored, which lets allies through as candidates; they still have to pass the tests in the
    // loop.
    const bool anyone = detectAttackAllies && combatant->Status()->Effects()->AttackAllies();
    Qarn::Game()->Combatants()->Get(detectable, combatant, /*addPlayerGroup=*/true, detectionRange,
                                    anyone ? Consider::Ignore : Consider::Yes, Consider::No, Consider::Ignore, {});
    // Walks a list built from `detectable` and not the scratch list itself, so the loop does not
    // hang on that list staying unchanged while candidates are tested.
    for (auto candidate : List<Ref<Combatant>>(detectable)) {
        // The simple tests come before `Detect`, which may have to ask several ways. Being dead or
        // not being a leader rules out only candidates from this search; chosen targets were added
        // above without either test.
        if (!candidate || candidate->Status()->IsDead() || targets.Contains(candidate) ||
            (detectOnlyLeader && !candidate->IsLeader())) {
            continue;
        }
        if (Detect(combatant, candidate)) {
            targets.Add(candidate);
        }
    }
}

// Each member detects with its own settings and from its own place, and the finds gather in the
// caller's `targets`, without duplicates. The combatant itself is skipped, so its own finds have
// to come from a separate call to `DetectTargets`.
void MoveAISetting::UseGroupDetection(Ref<Combatant> combatant, List<Ref<Combatant>>& targets,
                                      List<Ref<Combatant>>& detectable) {
    if (!useGroupDetection) {
        return;
    }
    for (auto member : List<Ref<Combatant>>(combatant->Group()->GetGroup())) {
        if (member == combatant || !member) {
            continue;
        }
        // Members without a move AI or settings add nothing, nor do those whose own `useDetection`
        // is off. Calling `DetectTargets` and not this method keeps it one level deep; otherwise
        // two members with group detection would call each other without end.
        if (auto moveAI = member->Object()->MoveAI(); moveAI && moveAI->Settings()) {
            moveAI->Settings()->DetectTargets(member, targets, detectable);
        }
    }
}

// Points of interest

Ref<PointOfInterest> MoveAISetting::GetNearestPointOfInterest(Ref<Combatant> combatant,
                                                              List<Ref<PointOfInterest>>& scratch,
                                                              const List<Ref<PointOfInterest>>& visited) {
    // Both options are needed, but no reaction has to be enabled. The caller keeps `visited`, and
    // a point listed there is passed over, which lets the combatant move on to the next one.
    if (!useDetection || !usePointsOfInterest) {
        return {};
    }
    scratch.Clear();
    Qarn::Game()->Scene()->GetPointsOfInterest(combatant, detectionRange, scratch);
    auto own = combatant->Object()->WorldObject();
    Ref<PointOfInterest> nearest;
    // Starting from infinity lets the first point that passes the tests become the nearest,
    // whatever its distance.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto point : scratch) {
        // The lookup and the tag test come first, so the detection ways are asked only about
        // points that could still be chosen.
        if (!point || visited.Contains(point) || !point->settings->CheckTag(pointOfInterestTag) ||
            !DetectPOI(combatant, point->Object())) {
            continue;
        }
        // Height is left out, so a point on a floor above counts as near if it lies almost
        // overhead.
        const float distance = VectorHelper::Distance(own, point->Object(), /*ignoreHeightDistance=*/true);
        // A strict comparison keeps the earlier point on a tie: for distances 8, 3 and 3, the
        // second point is returned. If none passes, the result stays empty.
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace QarnFramework
