/*
 * Decides which `UseRange` applies to a use and answers range questions with it. For the reach of
 * a use, `Chosen` takes either the battle settings' range or this record's own, where the first
 * conditional entry that holds beats the plain range. For the affect range the same search runs
 * with a target as well, and the result adds combatants or cells around the user or the targets. A
 * missing range means different things on the two sides: the use range then sets no limit, while
 * the affect range reaches nobody more.
 */
#include "framework/battle/targeting/target_range_settings.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(BaseConditionalRange, BaseData) {
    QARN_STORED(range, statusNeeded, statusRequirement, variableCondition);
    QARN_MEANS(range, "The range used while the conditions hold.");
    QARN_MEANS(statusNeeded, "Whether one of `statusRequirement` must hold or all of them.");
    QARN_MEANS(statusRequirement, "Status conditions the user must meet, or the target where the range says so.");
    QARN_MEANS(variableCondition, "Variable conditions that must hold too.");
}

QARN_CLASS(ConditionalUseRange, BaseConditionalRange) {
    QARN_STORED(variableOrigin);
    QARN_MEANS(variableOrigin, "Whose variables `variableCondition` checks: the game's, the user's, or the use's own.");
}

QARN_CLASS(ConditionalAffectRange, BaseConditionalRange) {
    QARN_STORED(statusUseTarget, variableOrigin);
    QARN_MEANS(statusUseTarget, "The status conditions are checked on the target in place of the user.");
    QARN_MEANS(variableOrigin,
               "Whose variables `variableCondition` checks: the game's, the user's, the target's, or the use's own.");
}

QARN_CLASS(TargetUseRangeSettings, BaseData) {
    QARN_STORED(ownUseRange, range, conditionalRange);
    QARN_MEANS(ownUseRange, "Uses `range` in place of the battle settings' use range.");
    QARN_MEANS(range, "The use range, with `ownUseRange`, unless one of `conditionalRange` holds.");
    QARN_MEANS(conditionalRange,
               "Use ranges that take the place of `range` while their conditions hold; the first that holds wins.");
}

QARN_CLASS(TargetAffectRangeSettings, BaseData) {
    QARN_STORED(type, fromUser, range, conditionalRange);
    QARN_MEANS(type,
               "When the combatants around the target are added: at each calculation of the use's changes, once as the "
               "use starts, or never.");
    QARN_MEANS(fromUser, "The affect range is measured from the user in place of the target.");
    QARN_MEANS(range, "The affect range, unless one of `conditionalRange` holds.");
    QARN_MEANS(conditionalRange,
               "Affect ranges that take the place of `range` while their conditions hold; the first that holds wins.");
}

namespace {

// Gives a null handler when there is no source or it has no variables. `CheckVariables` reads that
// as a failed condition, so an entry with local variable conditions cannot hold for a use without
// variables.
Ref<VariableHandler> RangeLocalVariables(const Ref<IVariableSource>& source) {
    return source && source->HasVariables() ? source->Variables() : Ref<VariableHandler>();
}

/// Battle state counts for combatants in battle, anyone counts outside of it.
Consider RangeInBattle(const Ref<Combatant>& user) {
    // Without a user the battle state is ignored, just as it is outside of battle.
    return user && user->Battle()->InBattle() ? Consider::Yes : Consider::Ignore;
}

// Null settings give a null range rather than an error. The callers below rely on this and test
// the result before using it.
Ref<UseRange> RangeChosenFor(const Ref<UseRangeSettings>& settings, const Ref<Combatant>& user) {
    return settings ? settings->GetUseRange(user) : Ref<UseRange>();
}

}  // namespace

// Conditions

bool ConditionalUseRange::Check(Ref<Combatant> user, Ref<IVariableSource> source) const {
    // A missing user fails the entry at once, even where the variable conditions would only look
    // at the game's variables.
    if (!user || !StatusRequirement::Check(user, statusRequirement, statusNeeded)) {
        return false;
    }
    // A variable condition that is null or has nothing to check counts as met, so the status check
    // alone decides then. The null test must come first, because `CheckVariables` uses
    // `variableCondition` without testing it.
    return !variableCondition || !variableCondition->Has() || CheckVariables(user, source);
}

bool ConditionalUseRange::CheckVariables(Ref<Combatant> user, Ref<IVariableSource> source) const {
    Ref<VariableHandler> handler;
    switch (variableOrigin) {
        case UseRangeVariableOrigin::Global:
            handler = Qarn::Game()->Variables();
            break;
        case UseRangeVariableOrigin::User:
            handler = user ? user->Variables() : Ref<VariableHandler>();
            break;
        case UseRangeVariableOrigin::Local:
            handler = RangeLocalVariables(source);
            break;
    }
    // Having no handler fails the condition instead of skipping it. With the origin `Local` and a
    // null `source`, for instance, the handler stays null and the entry's range is not used.
    return handler && variableCondition->CheckVariables(handler);
}

bool ConditionalAffectRange::Check(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const {
    // Only the status check moves to the target here. Whose variables are read is set apart from
    // it by `variableOrigin`, so one entry can test the target's status and the user's variables.
    auto subject = statusUseTarget ? target : user;
    // With `statusUseTarget` and no target, the entry fails. That is the normal case when an empty
    // grid cell is aimed at.
    if (!subject || !StatusRequirement::Check(subject, statusRequirement, statusNeeded)) {
        return false;
    }
    return !variableCondition || !variableCondition->Has() || CheckVariables(user, target, source);
}

bool ConditionalAffectRange::CheckVariables(Ref<Combatant> user, Ref<Combatant> target,
                                            Ref<IVariableSource> source) const {
    Ref<VariableHandler> handler;
    switch (variableOrigin) {
        case AffectRangeVariableOrigin::Global:
            handler = Qarn::Game()->Variables();
            break;
        case AffectRangeVariableOrigin::User:
            handler = user ? user->Variables() : Ref<VariableHandler>();
            break;
        case AffectRangeVariableOrigin::Target:
            handler = target ? target->Variables() : Ref<VariableHandler>();
            break;
        case AffectRangeVariableOrigin::Local:
            handler = RangeLocalVariables(source);
            break;
    }
    return handler && variableCondition->CheckVariables(handler);
}

// The use range

Ref<UseRange> TargetUseRangeSettings::GetConditionalRange(Ref<Combatant> user, Ref<IVariableSource> source) const {
    // List order is priority. If the second and third entries both hold, the second one's range is
    // returned and the third is never checked, so narrow conditions belong before broad ones.
    for (auto conditional : conditionalRange) {
        if (conditional && conditional->Check(user, source)) {
            // The search ends here even if this entry's settings yield null. It doesn't fall back
            // to `range`, and the null then means no limit to the callers that go through
            // `Chosen`.
            return RangeChosenFor(conditional->range, user);
        }
    }
    return RangeChosenFor(range, user);
}

Ref<UseRange> TargetUseRangeSettings::Chosen(const Ref<Combatant>& user, const Ref<IVariableSource>& source) const {
    // Without `ownUseRange` the conditional entries are not looked at either; the battle settings'
    // range replaces the whole record, not just `range`.
    if (!ownUseRange) {
        return RangeChosenFor(Qarn::BattleSettings()->useRange, user);
    }
    return GetConditionalRange(user, source);
}

bool TargetUseRangeSettings::InRange(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const {
    auto chosen = Chosen(user, source);
    // No range means no limit, so a null result counts as in range.
    return !chosen || chosen->InRange(user, target);
}

const char* TargetUseRangeSettings::Miss(Ref<Combatant> user, Ref<Combatant> target,
                                         Ref<IVariableSource> source) const {
    auto chosen = Chosen(user, source);
    // Null is also the answer when no range applies, which agrees with `InRange` returning true in
    // that case.
    return chosen ? chosen->Miss(user, target) : nullptr;
}

bool TargetUseRangeSettings::InRange(Ref<Combatant> user, Vector3 position, Ref<IVariableSource> source) const {
    auto chosen = Chosen(user, source);
    return !chosen || chosen->InRange(user, position);
}

bool TargetUseRangeSettings::CellInRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                                         Ref<IVariableSource> source) const {
    auto chosen = Chosen(user, source);
    return !chosen || chosen->CellInRange(user, cell);
}

List<Ref<Combatant>> TargetUseRangeSettings::GetInRange(Ref<Combatant> user, Ref<IVariableSource> source,
                                                        Consider isEnemy, Consider isDead) const {
    auto chosen = Chosen(user, source);
    // Unlike the checks above, this can't just answer yes, since it has to produce a list. A
    // default `UseRange` stands in so that the enemy, death and battle filters still go through
    // `GetTargets`.
    if (!chosen) {
        chosen = Make<UseRange>();
    }
    return chosen->GetTargets(user, user, isEnemy, isDead, RangeInBattle(user));
}

void TargetUseRangeSettings::ClampToRange(Ref<Combatant> user, Vector3& position, Ref<IVariableSource> source) const {
    // Without a range, `position` keeps the value the caller passed in.
    if (auto chosen = Chosen(user, source)) {
        chosen->ClampToRange(user, position);
    }
}

void TargetUseRangeSettings::GetCells(Ref<Combatant> user, List<Ref<BattleGridCellComponent>>& cells,
                                      Ref<IVariableSource> source, GridCellCheck check) const {
    // Without a range no cells are added, although `CellInRange` would accept any cell. An
    // unchanged list therefore doesn't mean that nothing can be reached.
    if (auto chosen = Chosen(user, source)) {
        chosen->GetCells(user, user, cells, check);
    }
}

void TargetUseRangeSettings::MoveIntoRange(Ref<Combatant> user, Ref<IVariableSource> source, bool& moveIntoRange,
                                           bool& useStopAngle) const {
    // Both flags keep the caller's values when no range applies, so they have to be set before the
    // call.
    if (auto chosen = Chosen(user, source)) {
        chosen->MoveIntoRange(moveIntoRange, useStopAngle);
    }
}

Ref<IRange> TargetUseRangeSettings::GetMoveAIRange(Ref<Combatant> user, Ref<IVariableSource> source) const {
    auto chosen = Chosen(user, source);
    return chosen ? chosen->GetMoveAIUseRange(user) : Ref<IRange>();
}

bool TargetUseRangeSettings::CanMoveIntoRange(Ref<Combatant> user, Ref<IVariableSource> source) const {
    if (!Qarn::Battle()->CanUseMoveAI(user)) {
        return false;
    }
    auto chosen = Chosen(user, source);
    // A missing range gives false here, the opposite of `InRange`: without a limit there is no
    // range to walk into.
    return chosen && chosen->CanMoveIntoRange();
}

// The affect range

Ref<UseRange> TargetAffectRangeSettings::GetConditionalRange(Ref<Combatant> user, Ref<Combatant> target,
                                                             Ref<IVariableSource> source) const {
    // The search works as for the use range, with the target passed on to the conditions. The
    // range itself is still fetched for the user, both from an entry and from `range`.
    for (auto conditional : conditionalRange) {
        if (conditional && conditional->Check(user, target, source)) {
            return RangeChosenFor(conditional->range, user);
        }
    }
    return RangeChosenFor(range, user);
}

void TargetAffectRangeSettings::GetCellsAroundCell(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                                   Ref<IVariableSource> source,
                                                   List<Ref<BattleGridCellComponent>>& cells,
                                                   GridCellCheck check) const {
    // `range` has to be set for the conditional entries to count at all. With a null `range`, this
    // returns before any of them is checked.
    if (type == AffectRangeType::None || !range) {
        return;
    }
    if (fromUser) {
        // The user is passed as the target too, so conditions that look at the target read the
        // user when the range is measured from the user.
        if (auto chosen = GetConditionalRange(user, user, source)) {
            chosen->GetCells(user, user, cells, check);
        }
        return;
    }
    // An empty or null cell gives a null target. Entries that test the target's status or
    // variables then fail, while entries on the user or the game can still hold.
    auto target = origin ? origin->Combatant() : Ref<Combatant>();
    if (auto chosen = GetConditionalRange(user, target, source)) {
        // The cell and not its combatant is the centre, which lets an area be placed on a cell
        // where nobody stands.
        chosen->GetCellsAroundCell(user, origin, cells, check);
    }
}

void TargetAffectRangeSettings::GetCells(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source,
                                         List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) const {
    if (type == AffectRangeType::None || !range) {
        return;
    }
    // `around` is both the centre of the cells and the target that the conditions see. `GetCells`
    // takes the user first and the centre second, whereas `GetTargets` below is called with the
    // centre first.
    auto around = fromUser ? user : target;
    if (auto chosen = GetConditionalRange(user, around, source)) {
        chosen->GetCells(user, around, cells, check);
    }
}

Ref<SharedList<Ref<Combatant>>> TargetAffectRangeSettings::GetInRange(Ref<Combatant> user,
                                                                      Ref<SharedList<Ref<Combatant>>> targets,
                                                                      Ref<IVariableSource> source, Consider isDead,
                                                                      CheckCombatant2 check) const {
    // This comes before the empty list is made, so a null `targets` is handed back as null here.
    if (type == AffectRangeType::None || !range) {
        return targets;
    }
    const Consider inBattle = RangeInBattle(user);
    if (!targets) {
        targets = Make<SharedList<Ref<Combatant>>>();
    }
    if (fromUser) {
        // The side to hit is read from the first target alone. An empty list means enemies; a list
        // that starts with an ally means the user's own side, even if an enemy follows it; a null
        // first entry or a null user also gives `Consider::No`.
        const bool enemies = targets->IsEmpty() || (user && (*targets)[0] && user->IsEnemy((*targets)[0]));
        auto chosen = GetConditionalRange(user, user, source);
        if (!chosen) {
            return Make<SharedList<Ref<Combatant>>>();
        }
        // The result replaces the given targets instead of extending them. A target that this
        // range doesn't reach is not in the new list.
        return Make<SharedList<Ref<Combatant>>>(
            chosen->GetTargets(user, user, enemies ? Consider::Yes : Consider::No, isDead, inBattle));
    }
    auto affected = Make<SharedList<Ref<Combatant>>>(targets->Items());
    // The loop runs over the given targets while additions go to `affected`, so the effect doesn't
    // chain. If A reaches B and B would reach C, targeting A gives A and B, not C.
    for (auto target : targets->Items()) {
        auto chosen = GetConditionalRange(user, target, source);
        if (!chosen || !target) {
            continue;
        }
        for (auto reached : chosen->GetTargets(target, user, Consider::No, isDead, inBattle)) {
            // Two targets standing close together can reach the same combatant, and `Contains`
            // keeps it from being added twice. `check` filters only the additions; the given
            // targets stay in the list without being tested, and an empty `check` lets everyone
            // through.
            if (!affected->Contains(reached) && (check.IsEmpty() || check(user, reached))) {
                affected->Add(reached);
            }
        }
    }
    return affected;
}

}  // namespace QarnFramework
