/*
 * Runs the battle AI steps that fill, keep, sort, pick from and count the list of found targets,
 * which the steps of one AI call share through `call->FoundTargets()`. The registration blocks
 * come first and tie stored keys to their meanings; the `Execute` methods below do the work. Each
 * `Execute` writes the id of the following step into `currentStep` (`next`, or `nextFail` in the
 * two check steps) and returns an empty action, so a step's outcome lies in the changed list,
 * store or variable and in the branch taken. History steps share one `Execute` and differ in
 * `AddFrom`, while the picks by distance hand a callback to `AIFoundTargets::Select`. Targets kept
 * under a key live outside the call, on the user or its group.
 */
#include "framework/battle/ai/steps/target_steps.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/found_targets.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_search.h"
#include "framework/combatants/group/combatant_sorters.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/distance_helper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/vector3_value.h"

namespace QarnFramework::AI::Steps {

// The history steps derive from this class, so `targetOrigin` is stored and explained once here
// and their own blocks hold just what they add.
QARN_CLASS(BaseAIHistoryStep, BaseAIStep) {
    QARN_STORED(targetOrigin);
    QARN_MEANS(targetOrigin,
               "Whose battle history is read and added to the found targets: the user's, its leader's, its group's, "
               "its allies', its enemies' or the found targets' own.");
}

// Empty because the step has no key of its own; what sets it apart is its `AddFrom`.
QARN_CLASS(UseLastTargetsStep, BaseAIHistoryStep) {}

QARN_CLASS(UseAttackedByStep, BaseAIHistoryStep) {}

QARN_CLASS(UseKilledByStep, BaseAIHistoryStep) {}

QARN_CLASS(UseCombatantStep, BaseAIHistoryStep) {
    QARN_STORED(selectCombatant);
    QARN_MEANS(selectCombatant,
               "The combatants, as seen from each combatant of `targetOrigin`, added to the found targets.");
}

QARN_CLASS(StoreTargetsStep, BaseAIStep) {
    QARN_STORED(useGroup, changeType, targetKey);
    QARN_MEANS(useGroup, "Uses the stored targets of the user's group; off, the user's own.");
    QARN_MEANS(changeType,
               "How the found targets go under `targetKey`: added, removed, cleared or set in place of what it held.");
    QARN_MEANS(targetKey, "The key the targets are stored under.");
}

// Has the same keys as `StoreTargetsStep` but works the other way round: `changeType` here changes
// the found targets and leaves the store as it is.
QARN_CLASS(LoadTargetsStep, BaseAIStep) {
    QARN_STORED(useGroup, changeType, targetKey);
    QARN_MEANS(useGroup, "Uses the stored targets of the user's group; off, the user's own.");
    QARN_MEANS(changeType,
               "How the targets stored under `targetKey` go into the found targets: added, removed, set in place of "
               "them, or the found targets cleared.");
    QARN_MEANS(targetKey, "The key the targets are stored under.");
}

// A check step, so it has a `nextFail` way on besides `next`.
QARN_CLASS(HasStoredTargetsStep, BaseAICheckStep) {
    QARN_STORED(useGroup, targetKey, needed, removeNotMatching, req);
    QARN_MEANS(useGroup, "Uses the stored targets of the user's group; off, the user's own.");
    QARN_MEANS(targetKey, "The key the targets are stored under.");
    QARN_MEANS(needed, "Whether a stored target must meet all of `req` or only one.");
    QARN_MEANS(removeNotMatching, "Stored targets that fail `req` are removed from the store.");
    QARN_MEANS(
        req, "What a stored target must meet; the step succeeds if any does, or, with none, if any target is stored.");
}

QARN_CLASS(ClearFoundTargetsStep, BaseAIStep) {}

QARN_CLASS(ChangeSelectedTargetStep, BaseAIStep) {
    QARN_STORED(index, changeGroupTarget, useRequirements, remove);
    QARN_MEANS(index, "Which target selection of the battle's target settings is set, worked out for the user.");
    QARN_MEANS(changeGroupTarget, "Sets the group's selected target; off, the user's own.");
    QARN_MEANS(
        useRequirements,
        "The first found target that meets the selection's target requirements is set; off, the first found target.");
    QARN_MEANS(remove,
               "Shown in the step's details only; nothing in play reads it yet: the step always sets a target.");
}

QARN_CLASS(DistanceSortTargetsStep, BaseAIStep) {
    QARN_STORED(ignoreHeightDistance, ignComRad, useGridDistance, blockDiagonalDistance1, ignoreSizeCells,
                inverseOrder);
    // The shared meanings name their keys directly, so this step must keep fields with exactly
    // those names; `useGridDistance` is not in either group and is explained here.
    Meaning::WorldDistanceKeys<Self>(builder);
    Meaning::GridDistanceKeys<Self>(builder);
    QARN_MEANS(useGridDistance, "On a battle grid, distances are counted in cells; off, measured in the world.");
    QARN_MEANS(inverseOrder, "Sorts the found targets from the farthest to the nearest; off, the nearest first.");
}

QARN_CLASS(StatusValueSortTargetsStep, BaseAIStep) {
    // Stored as the id of a status value rather than a plain number, which is why it is apart from
    // the other keys.
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(usedValue, inverseOrder);
    QARN_MEANS(statusID, "The status value the found targets are sorted by, lowest first.");
    QARN_MEANS(usedValue,
               "Which of the status value's numbers is compared: the current value, the base value, the minimum or the "
               "maximum and so on.");
    QARN_MEANS(inverseOrder, "Sorts from the highest to the lowest.");
}

QARN_CLASS(GetNearestStep, BaseAIStep) {
    QARN_STORED(foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets, ignoreHeightDistance, ignComRad,
                nearestOffsetIndex, useGridDistance, blockDiagonalDistance1, ignoreSizeCells, inverseOrder);
    // Covers `foundType` and, through `TargetListKeys`, the three target list keys too, so none of
    // them is explained again here.
    Meaning::TargetPickKeys<Self>(builder);
    Meaning::WorldDistanceKeys<Self>(builder);
    Meaning::GridDistanceKeys<Self>(builder);
    QARN_MEANS(useGridDistance, "On a battle grid, distances are counted in cells; off, measured in the world.");
    QARN_MEANS(nearestOffsetIndex,
               "Which of them by distance is picked: 0 the nearest, 1 the next and so on; past the last, none.");
    QARN_MEANS(inverseOrder, "Counts from the farthest in place of the nearest.");
}

QARN_CLASS(GetWeightedGroupStep, BaseAIStep) {
    QARN_STORED(foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets, groupType, distanceType, distance,
                useGridDistance, blockDiagonalDistance1, ignoreSizeCells, ignoreHeightDistance, ignComRad,
                horizontalPlane);
    Meaning::TargetPickKeys<Self>(builder);
    Meaning::WorldDistanceKeys<Self>(builder);
    Meaning::GridDistanceKeys<Self>(builder);
    QARN_MEANS(useGridDistance, "On a battle grid, distances are counted in cells; off, measured in the world.");
    QARN_MEANS(horizontalPlane, "Which plane of the world counts as the ground for distances in the world.");
    QARN_MEANS(groupType,
               "The combatants are split into clusters, each member within `distance` of another; the largest or "
               "the smallest clusters are the ones picked from.");
    QARN_MEANS(distanceType,
               "Which of the clusters of that size is picked, by their distance from the user: the nearest member, "
               "the nearest on average, the farthest member, the farthest on average, or all of them.");
    // The value is asked for with a cluster member and a candidate, so a formula can give a
    // different reach for each pair.
    QARN_MEANS(distance,
               "How near two combatants must be to share a cluster, worked out for each pair; in cells with "
               "`useGridDistance` on a grid.");
}

QARN_CLASS(CheckTargetCountStep, BaseAICheckStep) {
    QARN_STORED(check);
    QARN_MEANS(check, "The test of how many targets are found, which the step passes on.");
}

QARN_CLASS(StoreCombatantCountStep, BaseAIStep) {
    QARN_STORED(variableOrigin, key, floatOperator, checkRange, checkPosition, range, position, search);
    QARN_MEANS(variableOrigin, "Whose variables the count goes into.");
    QARN_MEANS(key, "The number variable the count goes into.");
    QARN_MEANS(floatOperator, "How the count changes the variable: set, added, subtracted and so on.");
    QARN_MEANS(checkRange, "Only combatants within `range` count.");
    QARN_MEANS(checkPosition, "With `checkRange`, the range is measured from `position`; off, from the user.");
    QARN_MEANS(range, "The range of `checkRange`.");
    QARN_MEANS(position, "The point `checkPosition` measures from.");
    QARN_MEANS(search, "Which combatants are counted, as seen from the user.");
}

namespace {

// With `useGroup` on, the user must belong to a group, as the result of `Group()` is used without
// a test.
Ref<SelectedTargets> TargetStepStore(Ref<Combatant> user, bool useGroup) {
    return useGroup ? user->Group()->SelectedTargets() : user->SelectedTargets();
}

// The prefix ends in a colon and a space, so callers append their own text directly.
std::string TargetStepOwner(bool useGroup) {
    return useGroup ? "Group: " : "User: ";
}

/// Distances in cells count only where the battle has a grid and the user stands on it.
bool TargetStepUsesGrid(Ref<Combatant> user, bool useGridDistance) {
    // The order matters: the user's own grid component is asked for its cell after the battle is
    // known to have a grid. If any part fails, the calling step falls back to distances in the
    // world, even with `useGridDistance` on.
    return useGridDistance && Qarn::Battle()->Grid() && user->Grid()->Cell();
}

// Sorts `list` in place. Each branch uses its own options: on the grid the height and radius flags
// have no effect, and in the world the diagonal and size cell flags have none.
void TargetStepSortByDistance(List<Ref<Combatant>>& list, Ref<Combatant> user, bool grid, bool ignoreHeightDistance,
                              bool ignComRad, bool blockDiagonalDistance1, bool ignoreSizeCells, bool inverse) {
    if (grid) {
        list.Sort(CombatantGridDistanceSorter{user, blockDiagonalDistance1, ignoreSizeCells, inverse});
    } else {
        list.Sort(CombatantDistanceSorter{user, ignoreHeightDistance, ignComRad, inverse});
    }
}

}  // namespace

// History

Ref<BaseAction> BaseAIHistoryStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    // The group's battle members are walked in its own list; the found targets as they stand before any is added.
    List<Ref<Combatant>> own;
    // Points at `own` unless a case below redirects it to a list held by the group or the call.
    // Those lists are walked directly, so an `AddFrom` must add to `found` and leave them alone.
    const List<Ref<Combatant>>* origins = &own;
    switch (targetOrigin) {
        case BattleAITargetOrigin::User:
            own.Add(user);
            break;
        case BattleAITargetOrigin::Leader:
            own.Add(user->Group()->Leader());
            break;
        case BattleAITargetOrigin::Group:
            origins = &user->Group()->GetBattle();
            break;
        case BattleAITargetOrigin::Allies:
            origins = &call->Allies();
            break;
        case BattleAITargetOrigin::Enemies:
            origins = &call->Enemies();
            break;
        case BattleAITargetOrigin::FoundTargets:
            // A copy is needed because `AddFrom` appends to the very list this would otherwise
            // walk. With A and B found and A's history naming C, C is added but C's own history is
            // not read in this run.
            own = call->FoundTargets();
            break;
    }
    for (auto origin : *origins) {
        // Skips empty entries, such as a group without a leader, so that `AddFrom` can use
        // `origin` without testing it.
        if (origin) {
            AddFrom(origin, call->FoundTargets());
        }
    }
    currentStep = next;
    return {};
}

void UseLastTargetsStep::AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) {
    // Walks a copy of the history list, so nothing that happens while adding can disturb the loop.
    for (auto combatant : List<Ref<Combatant>>(origin->Battle()->LastTargets())) {
        AIFoundTargets::Add(found, combatant);
    }
}

void UseAttackedByStep::AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) {
    for (auto combatant : List<Ref<Combatant>>(origin->Battle()->AttackedBy())) {
        AIFoundTargets::Add(found, combatant);
    }
}

void UseKilledByStep::AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) {
    // The history holds a single killer rather than a list, so there is nothing to loop over.
    AIFoundTargets::Add(found, origin->Battle()->KilledBy());
}

void UseCombatantStep::AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) {
    // The selection is gathered into a list of its own first, and its results then go through the
    // same `AIFoundTargets::Add` as those of the other history steps. This runs once for each
    // origin, so the selection is resolved from that combatant's point of view.
    List<Ref<Combatant>> named;
    selectCombatant->Get(origin, named);
    for (auto combatant : named) {
        AIFoundTargets::Add(found, combatant);
    }
}

std::string UseCombatantStep::GetNodeDetails() {
    return EnumName(targetOrigin) + ": " + selectCombatant->GetInfoText();
}

// Kept targets

Ref<BaseAction> StoreTargetsStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The store itself applies `changeType`; this step just resolves the key for the current call
    // and hands over the found targets.
    TargetStepStore(call->User(), useGroup)
        ->ChangeStoredTargets(targetKey->GetValue(call), call->FoundTargets(), changeType);
    currentStep = next;
    return {};
}

std::string StoreTargetsStep::GetNodeDetails() {
    return TargetStepOwner(useGroup) + EnumName(changeType) + " " + targetKey->GetInfoText();
}

Ref<BaseAction> LoadTargetsStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    auto& found = call->FoundTargets();
    // Clear is settled before the key is resolved, so neither `targetKey` nor the store plays a
    // part in it.
    if (changeType == ListChangeType::Clear) {
        found.Clear();
        return {};
    }
    // Emptied before the lookup on purpose: if nothing is stored under the key, Set leaves no
    // found targets, whereas Add and Remove leave the list as it was.
    if (changeType == ListChangeType::Set) {
        found.Clear();
    }
    auto stored = TargetStepStore(call->User(), useGroup)->GetStoredTargets(targetKey->GetValue(call));
    if (!stored) {
        return {};
    }
    // With A and B found and B and C stored, Set gives B and C, and Remove leaves A. The loop
    // walks a copy of the stored items while `found` changes.
    for (auto combatant : List<Ref<Combatant>>(stored->Items())) {
        if (changeType == ListChangeType::Set) {
            // Set takes over the stored entries one for one and in their order, without going
            // through `AIFoundTargets::Add`, since the list was emptied above.
            found.Add(combatant);
        } else if (changeType == ListChangeType::Add) {
            AIFoundTargets::Add(found, combatant);
        } else if (combatant) {
            found.Remove(combatant);
        }
    }
    return {};
}

std::string LoadTargetsStep::GetNodeDetails() {
    // Leaves out the key, which Clear does not use.
    if (changeType == ListChangeType::Clear) {
        return TargetStepOwner(useGroup) + EnumName(changeType);
    }
    return TargetStepOwner(useGroup) + EnumName(changeType) + " " + targetKey->GetInfoText();
}

Ref<BaseAction> HasStoredTargetsStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The test can change the store as well as read it: `removeNotMatching` is handed over with
    // the requirements, so running this step may shrink what later steps load under the same key.
    const bool has = TargetStepStore(call->User(), useGroup)
                         ->HasStoredTargets(targetKey->GetValue(call), needed, req, removeNotMatching);
    currentStep = has ? next : nextFail;
    return {};
}

std::string HasStoredTargetsStep::GetNodeDetails() {
    return TargetStepOwner(useGroup) + targetKey->GetInfoText() + (removeNotMatching ? ", remove not matching" : "");
}

Ref<BaseAction> ClearFoundTargetsStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Empties the call's own list, so every later step of this call starts from no found targets.
    call->FoundTargets().Clear();
    currentStep = next;
    return {};
}

Ref<BaseAction> ChangeSelectedTargetStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    auto user = call->User();
    // The user stands for both combatants that the value can refer to, as no target has been
    // chosen yet.
    const int at = ToInt(index->GetValue(call, user, user));
    auto settings = Qarn::Battle()->TargetSettings();
    const auto& selections = changeGroupTarget ? settings->groupTargetSelection : settings->individualTargetSelection;
    // An index outside the selections changes nothing, and the AI still goes on to `next`. With
    // two selections, 0 and 1 are valid, while -1 and 2 end here.
    if (at < 0 || at >= selections.Count()) {
        return {};
    }
    auto selection = selections[at];
    // Takes the first fit in list order, so a sort step placed before this one decides who is
    // preferred. With A and B found and A failing the requirements, B is set; with
    // `useRequirements` off, A is. If nobody fits, the selected target stays as it was.
    for (auto combatant : List<Ref<Combatant>>(call->FoundTargets())) {
        if (combatant && (!useRequirements || selection->CheckTargetRequirements(combatant))) {
            auto targets = changeGroupTarget ? user->Group()->SelectedTargets() : user->SelectedTargets();
            // The same index addresses the selection in the battle's settings and the slot in the
            // selected targets, so the two must stay in step.
            targets->Set(at, combatant);
            break;
        }
    }
    return {};
}

std::string ChangeSelectedTargetStep::GetNodeDetails() {
    return (changeGroupTarget ? "Group " : "Individual ") + index->GetInfoText() + (remove ? ": Remove" : "");
}

// Sorting

Ref<BaseAction> DistanceSortTargetsStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    auto user = call->User();
    // A user without an object in the world has nothing to measure from, so the order stays as it
    // is. This comes before the choice of grid or world and so holds for both.
    if (!user->WorldObject()) {
        return {};
    }
    TargetStepSortByDistance(call->FoundTargets(), user, TargetStepUsesGrid(user, useGridDistance),
                             ignoreHeightDistance, ignComRad, blockDiagonalDistance1, ignoreSizeCells, inverseOrder);
    return {};
}

Ref<BaseAction> StatusValueSortTargetsStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Reorders the call's list itself, so steps that take the first found target afterwards see
    // the new order.
    call->FoundTargets().Sort(StatusValueSorter{statusID, usedValue, inverseOrder});
    currentStep = next;
    return {};
}

std::string StatusValueSortTargetsStep::GetNodeDetails() {
    return Qarn::StatusValues()->GetName(statusID) + " (" + EnumName(usedValue) + ")" +
           (inverseOrder ? ": Inverse" : "");
}

// Picks by distance

Ref<BaseAction> GetNearestStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    const bool grid = TargetStepUsesGrid(user, useGridDistance);
    // `Select` works out which combatants are offered as `source` and how the picks join the found
    // targets; the callback just chooses. It captures locals by reference, so it must not be kept
    // beyond this call.
    AIFoundTargets::Select(call, foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets,
                           [&](List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination) {
                               TargetStepSortByDistance(source, user, grid, ignoreHeightDistance, ignComRad,
                                                        blockDiagonalDistance1, ignoreSizeCells, inverseOrder);
                               // The place counts within the sorted `source`. With combatants at
                               // distances 2, 5 and 9, index 1 picks the one at 5, index 3 picks
                               // nobody, and index 0 with `inverseOrder` picks the one at 9. The
                               // test for negative values keeps a bad setting from reading outside
                               // the list.
                               if (nearestOffsetIndex >= 0 && nearestOffsetIndex < source.Count()) {
                                   AIFoundTargets::Add(destination, source[nearestOffsetIndex]);
                               }
                           });
    currentStep = next;
    return {};
}

Ref<BaseAction> GetWeightedGroupStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    AIFoundTargets::Select(
        call, foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets,
        [&](List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination) { Pick(call, source, destination); });
    currentStep = next;
    return {};
}

// Tells whether `candidate` is near enough to `member` to join its cluster. `Pick` has already
// dropped combatants without a cell (grid) or a world object (world), which the direct uses below
// rely on.
bool GetWeightedGroupStep::Close(Ref<BattleAICall> call, Ref<Combatant> member, Ref<Combatant> candidate, bool grid) {
    const float reach = distance->GetValue(call, member, candidate);
    if (!grid) {
        return member->Object()->DistanceTo(candidate, ignoreHeightDistance, ignComRad, PlaneOf(horizontalPlane)) <=
               reach;
    }
    if (ignoreSizeCells) {
        auto from = member->Grid()->Cell()->CubeCoord();
        // Whole cells are compared with the unrounded reach: at a reach of 2.5, two cells apart
        // passes and three does not.
        return static_cast<float>(from.Distance(candidate->Grid()->Cell()->CubeCoord(), blockDiagonalDistance1)) <=
               reach;
    }
    // Here the reach is turned into a whole number of cells first, and the range from 0 to that
    // number includes both ends.
    return member->Grid()->CheckDistance(candidate, blockDiagonalDistance1, 0, ToInt(reach),
                                         ValueCheckType::RangeInclusive, {});
}

// Gives the one number by which `Pick` compares clusters of equal size, measured from the user.
float GetWeightedGroupStep::GroupDistance(Ref<Combatant> user, const List<Ref<Combatant>>& group, bool grid) {
    const auto plane = PlaneOf(horizontalPlane);
    switch (distanceType) {
        case QarnFramework::DistanceType::Nearest:
            return grid ? static_cast<float>(
                              DistanceHelper::GetNearestGrid(user, group, blockDiagonalDistance1, ignoreSizeCells))
                        : DistanceHelper::GetNearest(user, group, ignoreHeightDistance, ignComRad, plane);
        case QarnFramework::DistanceType::NearestAverage:
        // Both averages measure the same thing; they differ in `Pick`, which looks for the lowest
        // value for one and the highest for the other.
        case QarnFramework::DistanceType::FarthestAverage:
            return grid ? DistanceHelper::GetAverageGrid(user, group, blockDiagonalDistance1, ignoreSizeCells)
                        : DistanceHelper::GetAverage(user, group, ignoreHeightDistance, ignComRad, plane);
        case QarnFramework::DistanceType::Farthest:
            return grid ? DistanceHelper::GetFarthestGrid(user, group, blockDiagonalDistance1, ignoreSizeCells)
                        : DistanceHelper::GetFarthest(user, group, ignoreHeightDistance, ignComRad, plane);
        case QarnFramework::DistanceType::All:
            // `Pick` adds all clusters of the wanted size without measuring them, so this case has
            // no distance to give.
            break;
    }
    return 0.0f;
}

// Splits `source` into clusters, keeps those of the wanted size, then adds one of them, or all
// with `DistanceType::All`, to `destination`. `source` itself is left unchanged.
void GetWeightedGroupStep::Pick(Ref<BattleAICall> call, List<Ref<Combatant>>& source,
                                List<Ref<Combatant>>& destination) {
    auto user = call->User();
    const bool grid = TargetStepUsesGrid(user, useGridDistance);
    List<Ref<Combatant>> candidates;
    for (auto combatant : List<Ref<Combatant>>(source)) {
        // Combatants that cannot be measured in the chosen way are left out here, since `Close`
        // uses their cell or object without a test.
        if (combatant && (grid ? !combatant->Grid()->Cell().IsNull() : !combatant->WorldObject().IsNull())) {
            candidates.Add(combatant);
        }
    }
    // Each group grows from its first member until a whole scan of the rest adds nobody.
    List<List<Ref<Combatant>>> groups;
    // Every round takes at least one candidate out, so the loop ends, and each candidate lands in
    // exactly one cluster. A combatant with no one near forms a cluster of one.
    while (!candidates.IsEmpty()) {
        List<Ref<Combatant>> group = {candidates[0]};
        candidates.RemoveAt(0);
        for (int index = 0; index < candidates.Count();) {
            auto candidate = candidates[index];
            if (group.Any([&](const Ref<Combatant>& member) { return Close(call, member, candidate, grid); })) {
                group.Add(candidate);
                candidates.RemoveAt(index);
                // Starts over because the new member may bring in someone passed over before. With
                // a reach of 3 and A, C and B standing at 0, 6 and 3 on a line, C is too far from
                // A, B joins A, and the fresh scan then lets C in through B. Without the restart,
                // C would end up in a cluster of its own.
                index = 0;
            } else {
                ++index;
            }
        }
        groups.Add(group);
    }
    if (groups.IsEmpty()) {
        return;
    }
    // Starting from a real cluster's size makes the search work for both maximum and minimum:
    // sizes 1, 3 and 3 give 3 for the largest and 1 for the smallest.
    int size = groups[0].Count();
    for (const auto& group : groups) {
        size = groupType == WeightedGroupType::Largest ? std::max(size, group.Count()) : std::min(size, group.Count());
    }
    const bool nearest = distanceType == QarnFramework::DistanceType::Nearest ||
                         distanceType == QarnFramework::DistanceType::NearestAverage;
    int chosen = -1;
    // For the nearest, the start is infinity so that the first finite distance beats it.
    float best = nearest ? std::numeric_limits<float>::infinity() : 0.0f;
    for (int index = 0; index < groups.Count(); ++index) {
        const auto& group = groups[index];
        if (group.Count() != size) {
            continue;
        }
        // Adds each fitting cluster right away and moves on, so `chosen` stays at -1 and nothing
        // is added a second time after the loop.
        if (distanceType == QarnFramework::DistanceType::All) {
            for (auto member : group) {
                AIFoundTargets::Add(destination, member);
            }
            continue;
        }
        const float measured = GroupDistance(user, group, grid);
        // The strict comparison lets the earlier cluster win a tie. If one cluster has members at
        // 2 and 8 and another has two at 4, Nearest takes the first (2 against 4), but
        // NearestAverage takes the second (5 against 4).
        if (nearest ? measured < best : measured > best) {
            best = measured;
            chosen = index;
        }
    }
    if (chosen >= 0) {
        for (auto member : groups[chosen]) {
            AIFoundTargets::Add(destination, member);
        }
    }
}

// Counting

void CheckTargetCountStep::SetData(Ref<DataObject> data) {
    // The base class reads the data first, so the call on `check` below works on the step's loaded
    // state. Without data, that call is skipped.
    BaseAICheckStep::SetData(data);
    if (data) {
        check->UpgradeAIFloat(data, "check", "value");
    }
}

Ref<BaseAction> CheckTargetCountStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    // An empty list is tested as a count of 0 like any other, so a check for no targets can
    // succeed.
    currentStep = check->Check(call->FoundTargets().Count(), call, user, user) ? next : nextFail;
    return {};
}

Ref<BaseAction> StoreCombatantCountStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    // An empty limit stands for no range check, so a `range` left in the settings has no effect
    // while `checkRange` is off.
    Ref<IRange> limit = checkRange ? Ref<IRange>(range) : Ref<IRange>();
    // The search starts from `position` if both flags are on and a position is set; in all other
    // cases it starts from the user. `checkPosition` alone therefore changes nothing. The found
    // targets are not touched, as the result is used for its count.
    auto found = checkRange && checkPosition && position ? search->Search(position->GetValue(), user, limit)
                                                         : search->Search(user, limit);
    // The variable holds a float, hence the conversion. `floatOperator` decides how the count is
    // combined with the old value: with Set, finding nobody still writes 0.
    variableOrigin->ChangeFloat(call, key->GetValue(call), static_cast<float>(found.Count()), floatOperator);
    currentStep = next;
    return {};
}

std::string StoreCombatantCountStep::GetNodeDetails() {
    return variableOrigin->GetInfoText() + ": " + key->GetInfoText();
}

}  // namespace QarnFramework::AI::Steps
