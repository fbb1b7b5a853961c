/*
 * Decides whom an ability level or item may be used on, and fills an action's target list when
 * nobody picks by hand. CanTarget judges the combatant itself, the use range is a separate second
 * test, and CheckTargets applies both to a list. SetAutoTargets chooses which side to search and
 * passes it to GetRangeAutoTargets, while SetTargets works from a list it is given; both write
 * their result into the action. Range questions go on to `useRange` and `affectRange`, and SetData
 * also accepts an older data layout.
 */
#include "framework/battle/targeting/target_settings.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/actions/target_range_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_range_settings.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(TargetSettings, BaseData) {
    QARN_STORED(targetType, targetRange, isDead, targetRangeToggle, notSelf, onlyGroup, noneSelectGridCell,
                targetRaycast, useRange, affectRange, requirement, orientation, autoTarget, ownControlMapTargeting,
                controlMapTargeting);
    QARN_MEANS(targetType, "Whom the use is for: the user itself, allies, enemies, or anyone.");
    QARN_MEANS(targetRange, "Whether the use reaches one target, a whole group, or none, as when it aims at a point.");
    QARN_MEANS(isDead, "Whether dead, living or any combatants can be targeted.");
    QARN_MEANS(targetRangeToggle,
               "The target range key switches the use between one target and the group while targets are chosen.");
    QARN_MEANS(notSelf, "The user cannot target itself, for uses on allies or anyone.");
    QARN_MEANS(onlyGroup, "Allies are only the members of the user's own group.");
    QARN_MEANS(noneSelectGridCell, "A use without a target chooses a grid cell in battles on the grid.");
    QARN_MEANS(targetRaycast, "A use without a target aims at a point in the scene by this ray.");
    QARN_MEANS(useRange, "How far from the user a target may be.");
    QARN_MEANS(affectRange, "Combatants around the target that the use reaches too.");
    QARN_MEANS(requirement, "What a target must meet to be targeted.");
    QARN_MEANS(orientation, "Where the target must stand in relation to the user, and which way each must face.");
    QARN_MEANS(autoTarget, "Whom the AI and auto targeting choose first.");
    QARN_MEANS(ownControlMapTargeting,
               "Keys of a control map use `controlMapTargeting` for this use in place of their own targeting.");
    QARN_MEANS(controlMapTargeting, "How a control map key chooses this use's targets, with `ownControlMapTargeting`.");
}

QARN_CLASS(TargetRequirementSettings, BaseData) {
    QARN_STORED(useRequirements, requirement);
    QARN_MEANS(useRequirements, "A target must meet `requirement`.");
    QARN_MEANS(requirement, "The status conditions a target must meet, with `useRequirements`.");
}

QARN_CLASS(AutoTargetSettings, BaseData) {
    QARN_STORED(useAutoTarget, autoTarget);
    QARN_MEANS(useAutoTarget, "The AI and auto targeting take the first target that meets `autoTarget`.");
    QARN_MEANS(autoTarget, "What the target chosen first must meet, with `useAutoTarget`.");
}

QARN_CLASS(TargetOrientationSettings, BaseData) {
    QARN_STORED(checkUserOrientation, horizontalPlane, userFront, userBack, userLeft, userRight, checkTargetOrientation,
                targetFront, targetBack, targetLeft, targetRight);
    QARN_MEANS(checkUserOrientation, "The target must stand on one of the user's allowed sides below.");
    QARN_MEANS(horizontalPlane,
               "The plane in which the sides are told apart, for uses that do not follow the game settings.");
    QARN_MEANS(userFront, "With `checkUserOrientation`, a target in front of the user counts.");
    QARN_MEANS(userBack, "With `checkUserOrientation`, a target behind the user counts.");
    QARN_MEANS(userLeft, "With `checkUserOrientation`, a target to the user's left counts.");
    QARN_MEANS(userRight, "With `checkUserOrientation`, a target to the user's right counts.");
    QARN_MEANS(checkTargetOrientation,
               "The user must stand on one of the target's allowed sides below, as for a strike from behind.");
    QARN_MEANS(targetFront, "With `checkTargetOrientation`, a user in front of the target counts.");
    QARN_MEANS(targetBack, "With `checkTargetOrientation`, a user behind the target counts.");
    QARN_MEANS(targetLeft, "With `checkTargetOrientation`, a user to the target's left counts.");
    QARN_MEANS(targetRight, "With `checkTargetOrientation`, a user to the target's right counts.");
}

namespace {

// Lets conditional ranges read the local variables of the shortcut behind the action. The result
// is empty when the shortcut is no variable source. `action` is dereferenced, so callers test it
// for null first.
Ref<IVariableSource> TargetVariablesOf(Ref<BaseAction> action) {
    return As<IVariableSource>(action->Shortcut());
}

// With only `back` true, Back gives true and Front, Left and Right give false. None has no flag of
// its own and falls through to true, so it never blocks a target.
bool TargetSideAllowed(Orientation side, bool front, bool back, bool left, bool right) {
    switch (side) {
        case Orientation::Front:
            return front;
        case Orientation::Back:
            return back;
        case Orientation::Left:
            return left;
        case Orientation::Right:
            return right;
        case Orientation::None:
            break;
    }
    return true;
}

}  // namespace

// Finding the settings

Ref<TargetSettings> TargetSettings::Get(Ref<IShortcut> shortcut) {
    // An ability's settings belong to its active level, so the same shortcut can give other
    // settings once the level changes. Without an active level, or for a shortcut that is neither
    // ability nor item, the result is empty, and callers must test for that.
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        auto level = ability->GetActiveLevel();
        return level ? level->targetSettings : Ref<TargetSettings>();
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        auto setting = item->Setting();
        return setting ? setting->targetSettings : Ref<TargetSettings>();
    }
    return {};
}

Ref<TargetSettings> TargetSettings::GetForAction(Ref<BaseAction> action) {
    if (auto ability = As<AbilityAction>(action)) {
        return Get(ability->Ability());
    }
    if (auto item = As<ItemAction>(action)) {
        return Get(item->Item());
    }
    return {};
}

// Reading older data

void TargetSettings::SetData(Ref<DataObject> data) {
    // The base reads first, so that the values converted from older keys below are written over
    // its result and not the other way round.
    BaseData::SetData(data);
    static const DataKey kUseAffectRange("useAffectRange");
    static const DataKey kUseRequirements("useRequirements");
    // In this layout `affectRange` is a single range value with a flag that switches it on. It is
    // rebuilt as a Calculation affect range whose custom setting has that value as its maximum, so
    // a value of 5 becomes a `maxRange` of 5 with no other limit set here.
    if (data->GetOr<bool>(kUseAffectRange, false)) {
        affectRange->type = AffectRangeType::Calculation;
        if (auto older = data->GetFile("affectRange")) {
            auto maximum = Make<RangeValue>();
            maximum->SetData(older);
            auto custom = Make<BattleRangeSetting>();
            custom->useMax = true;
            custom->maxRange = maximum;
            affectRange->range = Make<UseRangeSettings>();
            // A custom record counts only while the type is Custom, just as `maxRange` counts only
            // with `useMax`, so each pair must be set together.
            affectRange->range->rangeDefault->type = BattleRangeType::Custom;
            affectRange->range->rangeDefault->custom = custom;
        }
    }
    // The presence of this key, not its value, marks the flat layout, in which the requirement,
    // auto target and orientation fields lie directly in this object. A stored `false` therefore
    // leads in here too.
    if (data->Contains<bool>(kUseRequirements)) {
        useRange->ownUseRange = data->GetOr<bool>("ownUseRange", useRange->ownUseRange);
        if (useRange->ownUseRange) {
            useRange->range = Make<UseRangeSettings>();
            if (auto older = data->GetFile("useRange")) {
                useRange->range->SetData(older);
            }
        }
        affectRange->type = data->GetOr<AffectRangeType>("affectRangeType", affectRange->type);
        if (affectRange->type != AffectRangeType::None) {
            affectRange->range = Make<UseRangeSettings>();
            if (auto older = data->GetFile("rangeAffect")) {
                affectRange->range->SetData(older);
            }
        }
        // These three records each read their own fields out of the whole object, since the flat
        // layout has no separate entry for them.
        requirement->SetData(data);
        autoTarget->SetData(data);
        orientation->SetData(data);
    }
}

// Yes asks for enemies, No for combatants that are not enemies, and Ignore drops the question,
// which All needs because it takes both sides. Self falls under No together with Ally.
Consider TargetSettings::ConsiderTargetType() const {
    if (targetType == TargetType::Enemy) {
        return Consider::Yes;
    }
    return targetType == TargetType::All ? Consider::Ignore : Consider::No;
}

// The use range

bool TargetSettings::InUseRange(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) {
    // A Self use has no distance to measure, so it is in range whatever `useRange` says.
    // UseRangeMiss, the position and cell tests and the clamp make the same exception and must
    // stay in step with it.
    return TargetSelf() || useRange->InRange(user, target, source);
}

const char* TargetSettings::UseRangeMiss(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) {
    return TargetSelf() ? nullptr : useRange->Miss(user, target, source);
}

bool TargetSettings::InUseRange(Ref<Combatant> user, Vector3 position, Ref<IVariableSource> source) {
    return TargetSelf() || useRange->InRange(user, position, source);
}

bool TargetSettings::CellInUseRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                                    Ref<IVariableSource> source) {
    return TargetSelf() || useRange->CellInRange(user, cell, source);
}

void TargetSettings::ClampToUseRange(Ref<Combatant> user, Vector3& position, Ref<IVariableSource> source) {
    if (!TargetSelf()) {
        useRange->ClampToRange(user, position, source);
    }
}

List<Ref<Combatant>> TargetSettings::GetInUseRange(Ref<Combatant> user, Ref<IVariableSource> source) {
    // There is no Self exception here, so the search could return others than the user.
    // GetPossibleTargets and HasPossibleTargets deal with Self before they ask. Only side and
    // death state are passed on, which leaves group, orientation and requirement to CanTarget.
    return useRange->GetInRange(user, source, ConsiderTargetType(), isDead);
}

void TargetSettings::GetUseRangeCells(Ref<Combatant> user, List<Ref<BattleGridCellComponent>>& cells,
                                      Ref<IVariableSource> source, GridCellCheck check) {
    useRange->GetCells(user, cells, source, check);
}

void TargetSettings::MoveIntoUseRange(Ref<Combatant> user, Ref<IVariableSource> source, bool& moveIntoRange,
                                      bool& useStopAngle) {
    useRange->MoveIntoRange(user, source, moveIntoRange, useStopAngle);
}

Ref<IRange> TargetSettings::GetMoveAIUseRange(Ref<Combatant> user, Ref<IVariableSource> source) {
    return useRange->GetMoveAIRange(user, source);
}

// The affect range

bool TargetSettings::CheckAffectRangeType(AffectRangeType type) const {
    return affectRange->type == type;
}

Ref<SharedList<Ref<Combatant>>> TargetSettings::GetInAffectRange(Ref<Combatant> user,
                                                                 Ref<SharedList<Ref<Combatant>>> targets,
                                                                 Ref<IVariableSource> source) {
    // Hands over CanTarget so that the affect range can hold those it adds to the same rules as a
    // chosen target. The result may be `targets` itself, so changing it may change the caller's
    // own list.
    return affectRange->GetInRange(user, targets, source, isDead, QARN_BIND(this, CanTarget));
}

void TargetSettings::GetAffectRangeCells(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source,
                                         List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) {
    affectRange->GetCells(user, target, source, cells, check);
}

void TargetSettings::GetAffectRangeCellsAroundCell(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                                   Ref<IVariableSource> source,
                                                   List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) {
    affectRange->GetCellsAroundCell(user, origin, source, cells, check);
}

// Targets

bool TargetSettings::CanTarget(Ref<Combatant> user, Ref<Combatant> target) {
    if (!TargetHelper::CheckDeath(target, isDead)) {
        return false;
    }
    // A Self use skips the relation and orientation tests, as nobody stands in front of or behind
    // themselves. For a Self use on somebody else, none of the branches below applies, so `passed`
    // stays false and the target is refused.
    if (user == target && TargetSelf()) {
        return requirement->Check(target);
    }
    bool passed = false;
    if (TargetAlly()) {
        // With `onlyGroup`, a user without a group has no allies at all, not even itself. Without
        // it, whoever is not an enemy counts, and that can include the user, which is why
        // `notSelf` is applied afterwards.
        const bool ally = onlyGroup ? (user && user->HasGroup() && user->Group()->IsMember(target))
                                    : (user && !user->IsEnemy(target));
        passed = ally && !(notSelf && user == target);
    } else if (TargetAll()) {
        passed = !(notSelf && user == target);
    } else if (TargetEnemy()) {
        // Enemies exist only in relation to a user, so a missing one refuses the target. While
        // status effects give AttackAllies, the IsEnemy test is waived and allies pass too.
        passed = user && (user->Status()->Effects()->AttackAllies() || user->IsEnemy(target));
    }
    return passed && orientation->CheckOrientation(user, target) && requirement->Check(target);
}

bool TargetSettings::CanTargetAny(Ref<Combatant> user, const List<Ref<Combatant>>& targets) {
    for (auto target : targets) {
        if (target && CanTarget(user, target)) {
            return true;
        }
    }
    return false;
}

void TargetSettings::CheckTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets, Ref<IVariableSource> source) {
    // The index moves on only when an entry stays. If A is removed from [A, B, C], B slides to
    // index 0 and is tested there next; moving on as well would skip it.
    for (int i = 0; i < targets.Count();) {
        auto target = targets[i];
        if (!CanTarget(user, target) || !InUseRange(user, target, source)) {
            targets.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void TargetSettings::CheckTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets, List<Ref<Combatant>>& outOfRange,
                                  Ref<IVariableSource> source) {
    for (int i = 0; i < targets.Count();) {
        auto target = targets[i];
        // This test comes before the range test, so `outOfRange` receives only combatants that the
        // use range alone has refused.
        if (!CanTarget(user, target)) {
            targets.RemoveAt(i);
        } else if (!InUseRange(user, target, source)) {
            targets.RemoveAt(i);
            // GetRangeAutoTargets fills one list from two candidate lists that may overlap;
            // AddUnique keeps a combatant found in both to one entry.
            outOfRange.AddUnique(target);
        } else {
            ++i;
        }
    }
}

List<Ref<Combatant>> TargetSettings::GetPossibleTargets(Ref<Combatant> user,
                                                        const std::optional<List<Ref<Combatant>>>& available,
                                                        Ref<IVariableSource> source) {
    List<Ref<Combatant>> list;
    GetPossibleTargets(list, user, available, source);
    return list;
}

// Appends to `list` without clearing it. An absent `available` differs from an empty one: absent,
// the combatants in use range are taken; empty, there are no candidates and nothing is added. A
// given list is filtered by CanTarget but not by range. A Self use looks at neither and considers
// the user alone.
void TargetSettings::GetPossibleTargets(List<Ref<Combatant>>& list, Ref<Combatant> user,
                                        const std::optional<List<Ref<Combatant>>>& available,
                                        Ref<IVariableSource> source) {
    if (TargetSelf()) {
        if (CanTarget(user, user)) {
            list.Add(user);
        }
        return;
    }
    const auto candidates = available ? *available : GetInUseRange(user, source);
    for (auto candidate : candidates) {
        if (CanTarget(user, candidate)) {
            list.Add(candidate);
        }
    }
}

bool TargetSettings::HasPossibleTargets(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& available,
                                        Ref<IVariableSource> source) {
    if (TargetSelf()) {
        return CanTarget(user, user);
    }
    // A use that aims at a point, a cell or nothing can go ahead with no combatant about. Self is
    // asked earlier, so a Self use must still pass CanTarget even when its range is None.
    if (IsNoneTarget()) {
        return true;
    }
    return CanTargetAny(user, available ? *available : GetInUseRange(user, source));
}

// Filling an action's targets

Ref<Combatant> TargetSettings::NearestOrRandom(Ref<Combatant> user, const List<Ref<Combatant>>& candidates) {
    // Nearest needs a user to measure from, so without one the choice is random, as it is when
    // `aiNearestTarget` is off.
    if (user && user->Setting()->aiNearestTarget) {
        return TargetHelper::GetNearestTarget(user, candidates, isDead);
    }
    return TargetHelper::GetRandomTarget(candidates, isDead);
}

Ref<WorldObject> TargetSettings::NearestOrRandomObject(Ref<Combatant> user, const List<Ref<Combatant>>& candidates) {
    if (user && user->Setting()->aiNearestTarget) {
        return TargetHelper::GetNearestTargetObject(user, candidates, isDead);
    }
    return TargetHelper::GetRandomTargetObject(candidates, isDead);
}

// Stores a cell as the action's ray target. The chosen combatant's cell comes first; if nobody was
// chosen, or they stand on no cell, one is drawn from the cells of the use range. When there is no
// cell either way, the action's ray fields stay as they were.
void TargetSettings::SelectGridCell(Ref<TargetRangeAction> action, Ref<Combatant> user, Ref<Combatant> chosen,
                                    Ref<IVariableSource> source) {
    Ref<BattleGridCellComponent> cell = chosen ? chosen->Grid()->Cell() : Ref<BattleGridCellComponent>();
    if (!cell) {
        List<Ref<BattleGridCellComponent>> cells;
        useRange->GetCells(user, cells, source, {});
        if (cells.IsEmpty()) {
            return;
        }
        cell = cells[EngineWrapper::Range(0, cells.Count())];
    }
    if (!cell) {
        return;
    }
    action->rayTargetSet = true;
    action->rayPoint = cell->Object()->GetTransform()->Position();
    action->rayObject = cell->Object();
}

bool TargetSettings::SetTargets(Ref<TargetRangeAction> action, Ref<Combatant> user,
                                const List<Ref<Combatant>>& targets) {
    if (!action) {
        return false;
    }
    // Earlier targets are dropped first, so a call that fails afterwards leaves the action with no
    // targets and not with stale ones.
    action->target.Clear();
    if (targets.Contains(user) && TargetSelf() && TargetHelper::CheckDeath(user, isDead)) {
        action->target.Add(user);
        return true;
    }
    List<Ref<Combatant>> candidates = targets;
    action->outOfRange = {};
    // From here on the action's own user decides; the `user` passed in serves only the Self test
    // above.
    user = action->User();
    auto source = TargetVariablesOf(action);
    CheckTargets(user, candidates, action->outOfRange, source);

    // The mode is read from the action, not from `targetRange`, so the list is filled to suit the
    // action even if the two differ. A use without targets returns true with `target` empty: its
    // aim comes from the grid cell or else the ray, and the grid is asked first.
    if (action->IsNoneTarget()) {
        if (Qarn::Battle()->Grid() && noneSelectGridCell) {
            SelectGridCell(action, user, NearestOrRandom(user, candidates), source);
        } else if (targetRaycast && targetRaycast->active) {
            targetRaycast->GetAIPoint(user, NearestOrRandomObject(user, candidates), action);
        }
        return true;
    }
    // The group is whoever CheckTargets left over, so members out of range do not hold back a use
    // on the rest.
    if (action->IsGroupTarget()) {
        if (candidates.IsEmpty()) {
            return false;
        }
        action->target.AddRange(candidates);
        return true;
    }
    Ref<Combatant> chosen;
    // Both switches are needed, `aiAutoTarget` on the user and `useAutoTarget` on the use. When
    // this finds nobody, the choice falls to nearest or random, so the auto target requirement is
    // a preference and not a filter.
    if (user && user->Setting()->aiAutoTarget && autoTarget->useAutoTarget) {
        chosen = TargetHelper::GetAutoTarget(candidates, autoTarget->autoTarget, isDead);
    }
    if (!chosen) {
        chosen = NearestOrRandom(user, candidates);
    }
    if (!chosen) {
        return false;
    }
    action->target.Add(chosen);
    return true;
}

bool TargetSettings::SetAutoTargets(Ref<TargetRangeAction> action,
                                    const std::optional<List<Ref<Combatant>>>& preferredTargets,
                                    const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies) {
    if (!action) {
        return false;
    }
    action->target.Clear();
    if (TargetSelf()) {
        auto user = action->User();
        if (!TargetHelper::CheckDeath(user, isDead)) {
            return false;
        }
        action->target.Add(user);
        return true;
    }
    if (TargetAlly()) {
        // The caller has sorted the combatants into sides, yet each still goes through CanTarget,
        // which adds rules such as `onlyGroup` and `notSelf`.
        return GetRangeAutoTargets(action, preferredTargets, allies);
    }
    if (TargetEnemy()) {
        return GetRangeAutoTargets(action, preferredTargets, enemies);
    }
    List<Ref<Combatant>> everyone = allies;
    everyone.AddRange(enemies);
    return GetRangeAutoTargets(action, preferredTargets, everyone);
}

bool TargetSettings::GetRangeAutoTargets(Ref<TargetRangeAction> action,
                                         const std::optional<List<Ref<Combatant>>>& preferredTargets,
                                         const List<Ref<Combatant>>& candidates) {
    if (!action) {
        return false;
    }
    auto user = action->User();
    auto source = TargetVariablesOf(action);
    List<Ref<Combatant>> preferred;
    // A list that is given but empty still counts as given, so the last targets are not consulted.
    // They stand in only when the argument is absent and the user's `attackLastTarget` is on.
    if (preferredTargets) {
        preferred = *preferredTargets;
    } else if (user && user->Setting()->attackLastTarget) {
        preferred = user->Battle()->LastTargets();
    }
    List<Ref<Combatant>> available = candidates;
    // Emptied once, ahead of both CheckTargets calls, because each adds to it. Emptying it between
    // them would lose the preferred targets that are out of range.
    action->outOfRange = {};
    CheckTargets(user, preferred, action->outOfRange, source);
    CheckTargets(user, available, action->outOfRange, source);
    // Preferred targets win as long as one of them passes. With preferred [A, B] and A out of
    // range, the choice is B even if a nearer C is available; with both out of range, it is made
    // from `available`.
    const auto& first = preferred.IsEmpty() ? available : preferred;

    if (action->IsNoneTarget()) {
        if (Qarn::Battle()->Grid() && noneSelectGridCell) {
            SelectGridCell(action, user, NearestOrRandom(user, first), source);
        } else if (targetRaycast && targetRaycast->active) {
            targetRaycast->GetAIPoint(user, NearestOrRandomObject(user, first), action);
        }
        return true;
    }
    if (action->IsSingleTarget()) {
        Ref<Combatant> chosen;
        // The auto target requirement is looked for in `first` only, so while a preferred target
        // is left, a better match in `available` does not displace it.
        if (user && user->Setting()->aiAutoTarget && autoTarget->useAutoTarget) {
            chosen = TargetHelper::GetAutoTarget(first, autoTarget->autoTarget, isDead);
        }
        if (!chosen) {
            chosen = NearestOrRandom(user, first);
        }
        if (chosen) {
            action->target.AddUnique(chosen);
            return true;
        }
    } else if (action->IsGroupTarget() && !available.IsEmpty()) {
        action->target.AddRange(available);
        return true;
    }
    // Reached when nobody in range could be taken. True then means the use may still work after
    // moving closer: if the only enemy stands at 12, the maximum is 10 and the range permits
    // moving in, `target` stays empty and `outOfRange` holds that enemy. A true result is
    // therefore no promise of a target.
    return !action->outOfRange.IsEmpty() && useRange->CanMoveIntoRange(user, source);
}

// The small records

bool TargetRequirementSettings::Check(Ref<Combatant> target) const {
    // A missing requirement passes like one that is switched off, so `useRequirements` alone
    // refuses nobody.
    return !useRequirements || !requirement || requirement->Check(target);
}

bool TargetOrientationSettings::CheckOrientation(Ref<Combatant> user, Ref<Combatant> target) const {
    if (!checkUserOrientation && !checkTargetOrientation) {
        return true;
    }
    auto userObject = user ? user->WorldObject() : Ref<WorldObject>();
    auto targetObject = target ? target->WorldObject() : Ref<WorldObject>();
    // Sides cannot be told without both scene objects, so a combatant that has none is let through
    // and not refused.
    if (!userObject || !targetObject) {
        return true;
    }
    const auto plane = PlaneOf(horizontalPlane);
    // The side flags start out false, so switching on a check without choosing a side refuses all
    // four of them.
    if (checkUserOrientation) {
        const auto side = VectorHelper::GetOrientation(userObject->GetTransform(), targetObject->GetTransform(), plane);
        if (!TargetSideAllowed(side, userFront, userBack, userLeft, userRight)) {
            return false;
        }
    }
    if (checkTargetOrientation) {
        // The transforms are swapped against the check above, which asks where the user stands as
        // seen from the target. With only `targetBack` set, a user behind the target passes and
        // one in front of it is refused.
        const auto side = VectorHelper::GetOrientation(targetObject->GetTransform(), userObject->GetTransform(), plane);
        if (!TargetSideAllowed(side, targetFront, targetBack, targetLeft, targetRight)) {
            return false;
        }
    }
    return true;
}

}  // namespace QarnFramework
