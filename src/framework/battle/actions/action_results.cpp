/*
 * Counts how a calculation turned out and boils the counts down to one result. ActionResults also
 * gathers the combatants who will counter, while the predetermined kind keeps one result per
 * combatant and holds its counts in step with that map through Change. The totals and the result
 * for a list of targets both go through LeadingResult, so ties fall the same way.
 */
#include "framework/battle/actions/action_results.h"

namespace QarnFramework {

QARN_CLASS(ActionResultCounts, Managed) {}

QARN_CLASS(ActionResults, ActionResultCounts) {
    QARN_HOLDS(counter);
}

QARN_CLASS(ActionResultsPredetermined, ActionResultCounts) {
    QARN_HOLDS(combatantResult);
}

namespace {

/// Critical before miss before block before hit: the first whose count is positive and at least each other count.
template <class Result>
std::optional<Result> LeadingResult(int hit, int critical, int miss, int block, Result criticalResult,
                                    Result missResult, Result blockResult) {
    const int most = std::max({hit, critical, miss, block});
    // Asking for at least 1 keeps four zeros from passing as a tie won by critical. Two hits and
    // two criticals give critical; three hits and two criticals give nothing.
    if (critical >= 1 && critical == most) {
        return criticalResult;
    }
    if (miss >= 1 && miss == most) {
        return missResult;
    }
    if (block >= 1 && block == most) {
        return blockResult;
    }
    // Stands both for hits in the lead and for no counts at all; each caller settles which it is.
    return std::nullopt;
}

}  // namespace

BattleActionResult ActionResultCounts::GetResult() {
    return LeadingResult(hit, critical, miss, block, BattleActionResult::Critical, BattleActionResult::Miss,
                         BattleActionResult::Block)
        .value_or(BattleActionResult::Hit);
}

void ActionResults::AddCounter(Ref<Combatant> combatant) {
    counter.AddUnique(combatant);
}

// Adds to what the list already holds, so the counters of several results can be gathered in one
// list without doubles.
void ActionResults::GetCounter(List<Ref<Combatant>>& list) {
    for (auto combatant : counter) {
        if (combatant && !list.Contains(combatant)) {
            list.Add(combatant);
        }
    }
}

// The counts are sums over the map and have to be cleared with it. `useOnce` keeps its value.
void ActionResultsPredetermined::Clear() {
    combatantResult.Clear();
    hit = 0;
    critical = 0;
    miss = 0;
    block = 0;
}

// A new result takes the place of the combatant's old one. Hit followed by Miss first brings `hit`
// from 1 back to 0, then `miss` from 0 to 1.
void ActionResultsPredetermined::Add(Ref<Combatant> combatant, CombatantBattleActionResult result) {
    if (combatantResult.Contains(combatant)) {
        Change(combatantResult.Get(combatant), -1);
    }
    combatantResult.Set(combatant, result);
    Change(result, 1);
}

void ActionResultsPredetermined::Change(CombatantBattleActionResult result, int change) {
    switch (result) {
        case CombatantBattleActionResult::Hit:
            hit += change;
            break;
        case CombatantBattleActionResult::Critical:
            critical += change;
            break;
        case CombatantBattleActionResult::Miss:
            miss += change;
            break;
        case CombatantBattleActionResult::Block:
            block += change;
            break;
        case CombatantBattleActionResult::None:
            break;
    }
}

bool ActionResultsPredetermined::HasResult(Ref<Combatant> combatant) {
    return combatantResult.Contains(combatant);
}

CombatantBattleActionResult ActionResultsPredetermined::GetResult(Ref<Combatant> combatant) {
    return combatantResult.GetOr(combatant, CombatantBattleActionResult::None);
}

CombatantBattleActionResult ActionResultsPredetermined::GetResult(const List<Ref<Combatant>>& list) {
    // The results serve as indices, so the five of them must be numbered 0 to 4.
    int counts[5] = {};
    for (auto combatant : list) {
        const auto result = GetResult(combatant);
        const int index = static_cast<int>(result);
        if (index >= 0 && index < 5) {
            ++counts[index];
        }
    }
    const int hits = counts[static_cast<int>(CombatantBattleActionResult::Hit)];
    const auto leading = LeadingResult(hits, counts[static_cast<int>(CombatantBattleActionResult::Critical)],
                                       counts[static_cast<int>(CombatantBattleActionResult::Miss)],
                                       counts[static_cast<int>(CombatantBattleActionResult::Block)],
                                       CombatantBattleActionResult::Critical, CombatantBattleActionResult::Miss,
                                       CombatantBattleActionResult::Block);
    if (leading) {
        return *leading;
    }
    // Combatants without a result do not outvote the others: one hit beside three without a result
    // gives Hit.
    return hits > 0 ? CombatantBattleActionResult::Hit : CombatantBattleActionResult::None;
}

}  // namespace QarnFramework
