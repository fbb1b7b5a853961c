/*
 * Answers whether one combatant notices another closely enough to start a battle, and which
 * combatants near an arena should join one. AutoStartBattleSettings::Check tries the plain range,
 * then movement detection through BattleStartMoveDetection, and last the requirement, for one
 * target or for the members of its group. AutoJoinBattle picks the point to measure from and lets
 * the combatant handler fill the list. These checks only answer from the settings and their
 * arguments; starting the battle or adding the combatants is left to the caller.
 */
#include "framework/battle/core/battle_start_settings.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(BattleStartMoveDetection, BaseData) {
    QARN_STORED(range, needed, detection);
    QARN_MEANS(range, "How near the other combatant must be before `detection` is tried at all.");
    // This makes a difference only with two or more ways in `detection`; with a single one, both
    // choices give the same answer.
    QARN_MEANS(needed, "Whether one of `detection` must notice the combatant, or all of them.");
    QARN_MEANS(detection, "The ways of noticing (sight, hearing and the like) tried; none, nothing is noticed.");
}

QARN_CLASS(AutoStartBattleSettings, BaseData) {
    QARN_STORED(onlyLeader, useNearestArena, arenaRange, useRange, range, useMoveDetection, moveDetection,
                requirementType, requirement);
    QARN_MEANS(onlyLeader,
               "Only the player group's leader is noticed; off, any member of the group that is in the scene.");
    QARN_MEANS(useNearestArena,
               "The battle is fought at the nearest battle component within `arenaRange`; without one, where the "
               "combatants stand.");
    QARN_MEANS(arenaRange, "How far the battle component may be, with `useNearestArena`.");
    QARN_MEANS(useRange, "A battle starts when the player's combatant comes within `range`.");
    QARN_MEANS(range, "The distance that starts a battle, with `useRange`.");
    QARN_MEANS(useMoveDetection, "A battle starts when `moveDetection` notices the player's combatant.");
    QARN_MEANS(moveDetection, "How the player's combatant is noticed, with `useMoveDetection`.");
    // With nobody chosen, a stored `requirement` is not tested and does not hold the battle back.
    QARN_MEANS(requirementType,
               "Whose requirement `requirement` tests: the combatant that starts the battle, the one it notices, or "
               "nobody's.");
    QARN_MEANS(requirement, "What must hold for the battle to start, tested on whom `requirementType` names.");
}

QARN_CLASS(AutoJoinBattle, BaseData) {
    QARN_STORED(autoJoin, usePlayer, runningBattle, runnintBattleTimeout, runningBattleOwnPositionSpot, joinTurnOrder,
                range);
    QARN_MEANS(autoJoin,
               "As the battle starts, combatants close to the arena join it: those within `range` that are not of the "
               "player's group.");
    QARN_MEANS(usePlayer, "`range` is measured from the player group's leader; off, from the arena.");
    QARN_MEANS(runningBattle,
               "Combatants that come within `range` of the arena while the battle runs join it too, tested every "
               "`runnintBattleTimeout` seconds.");
    QARN_MEANS(runnintBattleTimeout, "The seconds between two tests for combatants joining a running battle.");
    QARN_MEANS(runningBattleOwnPositionSpot,
               "A combatant that joins a running battle fights where it stands; off, it takes a battle spot.");
    QARN_MEANS(joinTurnOrder, "A combatant that joins a running battle takes a place in the turn order at once.");
    QARN_MEANS(range, "How near a combatant must be to join.");
}

// Noticing the target.

BattleStartMoveDetection::BattleStartMoveDetection()
    : range(Make<RangeValue>(20.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f)) {}

// The range is a gate before the detections, not one of them: outside it nothing is noticed,
// however keen the ways of noticing are.
bool BattleStartMoveDetection::Check(Ref<Combatant> user, Ref<Combatant> target) {
    // The empty list must be caught here. With Needed::All the loop would find nothing that fails,
    // and the last line would report the target as noticed.
    if (detection.IsEmpty() || !range || !range->InRange(user, target)) {
        return false;
    }
    for (auto each : detection) {
        const bool detected = each->DetectedCombatant(user, target);
        // Either mode stops as soon as the answer is certain. If sight notices the target and
        // hearing does not, One returns true at sight, while All goes on and returns false at
        // hearing.
        if (needed == Needed::One && detected) {
            return true;
        }
        if (needed == Needed::All && !detected) {
            return false;
        }
    }
    // Getting here means no way settled it early. For One, nothing noticed the target, so the
    // answer is false; for All, nothing failed, so it is true.
    return needed == Needed::All;
}

// Starting by itself.

AutoStartBattleSettings::AutoStartBattleSettings(bool useRange) : useRange(useRange) {
    // Without the flag, `range` stays null, which Check takes as not in range.
    if (useRange) {
        range = Make<RangeValue>(2.0f);
    }
}

// Runs after the base load and changes fields only if the `autoStartBattles` key is there, even
// with the value false. Data without that key keeps what the base load read.
void AutoStartBattleSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older combatant settings kept these under keys of their own.
    bool autoStart = false;
    if (!data->Get("autoStartBattles", autoStart)) {
        return;
    }
    useRange = autoStart;
    Ref<DataObject> stored;
    // A new object is made, so nothing of an earlier range mixes with the stored one. If the flag
    // is on but no range is stored, the present range stays, for example the 2 set by the
    // constructor.
    if (useRange && data->Get("battleStartRange", stored)) {
        range = Make<RangeValue>();
        range->SetData(stored);
    }
    // Read even when `autoStartBattles` was false, so a combatant can start battles through
    // movement detection alone.
    data->Get("useAutoStartMoveDetection", useMoveDetection);
    if (useMoveDetection && data->Get("autoStartMoveDetection", stored)) {
        moveDetection = Make<BattleStartMoveDetection>();
        moveDetection->SetData(stored);
    }
    int oldType = 0;
    if (data->Get("autoStartBattleRequirementType", oldType)) {
        requirementType = static_cast<RequirementTargetType>(oldType);
    }
    // The requirement is loaded only when it can matter: someone must be named to test it on, and
    // at least one way of noticing must be on. The type and both flags must therefore be read
    // before this.
    if (requirementType != RequirementTargetType::None && (useRange || useMoveDetection) &&
        data->Get("autoStartBattleRequirement", stored)) {
        requirement = Make<SimpleCombatantRequirement>();
        requirement->SetData(stored);
    }
}

// `user` is the combatant that may start the battle and `target` the one it may notice. With both
// ways of noticing off, the answer is false, whatever the requirement says.
bool AutoStartBattleSettings::Check(Ref<Combatant> user, Ref<Combatant> target) {
    // Either way is enough. The range is tried first, and movement detection runs only when the
    // range does not already settle it. The null tests cover a flag that is on while its object
    // was never made.
    auto notices = [this, &user](const Ref<Combatant>& other) {
        return (useRange && range && range->InRange(user, other)) ||
               (useMoveDetection && moveDetection && moveDetection->Check(user, other));
    };
    // The target is tested as given, without a look at its group, so the caller must pass the
    // leader here.
    if (onlyLeader) {
        return notices(target) && CheckRequirements(user, target);
    }
    // A member without a world object has no place in the scene and is passed over. Noticing and
    // requirement must hold for the same member: one that is noticed but fails the requirement
    // does not end the search. The target must belong to a group in this branch.
    for (auto member : target->Group()->GetGroup()) {
        if (member->WorldObject() && notices(member) && CheckRequirements(user, member)) {
            return true;
        }
    }
    return false;
}

bool AutoStartBattleSettings::CheckRequirements(Ref<Combatant> user, Ref<Combatant> target) {
    if (!requirement) {
        return true;
    }
    switch (requirementType) {
        case RequirementTargetType::User:
            return requirement->Check(user);
        case RequirementTargetType::Target:
            return requirement->Check(target);
        case RequirementTargetType::None:
            break;
    }
    // Reached when `requirementType` names nobody, so a requirement that applies to no one counts
    // as met.
    return true;
}

// Joining an arena's battle.

void AutoJoinBattle::GetCombatants(List<Ref<Combatant>>& list, const Vector3& position) {
    // The list is left as it came, so combatants the caller already put in it stay.
    if (!autoJoin) {
        return;
    }
    auto group = Qarn::Game()->ActiveGroup();
    // Without an active group the leader is null, and the search then runs from the arena's
    // position.
    auto leader = group ? group->Leader() : Ref<Combatant>();
    auto from = position;
    // The leader's position is taken only if the leader stands in the scene; otherwise `usePlayer`
    // quietly falls back to the arena.
    if (usePlayer && leader && leader->WorldObject()) {
        from = leader->WorldObject()->GetTransform()->Position();
    }
    // The leader is passed in both cases, even when the distance is measured from the arena. The
    // false keeps the player's own group out of the result.
    Qarn::Game()->Combatants()->Get(list, from, leader, /*addPlayerGroup=*/false, range, Consider::Ignore, Consider::No,
                                    Consider::No, {});
}

// Gives an empty list when `autoJoin` is off.
List<Ref<Combatant>> AutoJoinBattle::GetCombatants(const Vector3& position) {
    List<Ref<Combatant>> list;
    GetCombatants(list, position);
    return list;
}

}  // namespace QarnFramework
