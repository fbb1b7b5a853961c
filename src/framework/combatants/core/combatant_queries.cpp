
/*
 * Searches the registered combatants by side, life, battle state, range and a caller's own check.
 * The searches pick a source list, build one CandidateFilter and walk the list, so results come in
 * the source's order unless they are sorted afterwards. The overloads that take a list append to
 * it and do not empty it, and those that return one start empty and call them. Random, nearest and
 * offset picks are made from such a result, and the faction searches group or narrow it by
 * faction.
 */
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/systems/battle_sorters.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/combatant_sorters.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/range.h"

// The searches over the registered combatants. Each walks its source in order and keeps what passes a common filter.

namespace QarnFramework {

namespace {

/// The filter that every search applies, in a fixed order of tests.
struct CandidateFilter {
    // May be null as long as no enemy test, range from the user or check needs it; the searches
    // that ask for a side turn a null user away before they filter.
    Ref<Combatant> user;
    bool addPlayerGroup = true;
    // No range, like an infinite one, lets every distance pass.
    Ref<IRange> range;
    Consider isDead = Consider::Ignore;
    Consider inBattle = Consider::Ignore;
    CheckCombatant2 check;
    // Where set, the range is measured from here and not from the user.
    std::optional<Vector3> position;
    // Read once when the filter is made, so one search compares all candidates with the same
    // group.
    Ref<Group> activeGroup = Qarn::Game()->ActiveGroup();
    mutable Ref<Range> plainRange;
    // Being set also marks that the range has been looked at, even where it turned out not to be
    // plain. Both caches are mutable since the const tests fill them on first use, and they hold
    // for one search only.
    mutable std::optional<Range::Origin> userOrigin;

    bool PassesEnemy(const Ref<Combatant>& candidate, Consider isEnemy) const {
        // Ignore is tested first and keeps the user from being touched. Otherwise Yes keeps
        // enemies and No keeps everyone else.
        return isEnemy == Consider::Ignore || user->IsEnemy(candidate) == (isEnemy == Consider::Yes);
    }

    bool PassesState(const Ref<Combatant>& candidate) const {
        // With addPlayerGroup off, the members of the active group are left out, whoever the user
        // is.
        return (addPlayerGroup || candidate->Group() != activeGroup) && TargetHelper::CheckDeath(candidate, isDead) &&
               TargetHelper::CheckInBattle(candidate, inBattle);
    }

    bool PassesRangeAndCheck(const Ref<Combatant>& candidate) const {
        if (range && !range->IsInfinity()) {
            const bool inside = position ? range->InRange(*position, candidate) : InRangeOfUser(candidate);
            if (!inside) {
                return false;
            }
        }
        // The caller's check comes last, so it only sees candidates that passed the other tests.
        return !check || check(user, candidate);
    }

    /// A plain distance finds the user's side of the test once for all candidates; a check may move the user, so
    /// where there is one, each test finds it anew.
    bool InRangeOfUser(const Ref<Combatant>& candidate) const {
        if (!check) {
            if (!userOrigin) {
                // A range that is not plain gives nothing here. The empty origin still goes in, so
                // the question is not asked again for the next candidate, and the general test
                // below is used.
                plainRange = Range::Plain(range);
                userOrigin = plainRange ? plainRange->OriginOf(user) : Range::Origin{};
            }
            if (plainRange) {
                return plainRange->InRange(*userOrigin, candidate);
            }
        }
        return range->InRange(user, candidate);
    }

    /// Every test but the enemy test.
    bool PassesAllButEnemy(const Ref<Combatant>& candidate) const {
        return candidate && PassesState(candidate) && PassesRangeAndCheck(candidate);
    }

    bool Passes(const Ref<Combatant>& candidate, Consider isEnemy) const {
        // The null test has to stay in front, as the others use the candidate.
        return candidate && PassesEnemy(candidate, isEnemy) && PassesState(candidate) && PassesRangeAndCheck(candidate);
    }
};

}  // namespace

// A search for fighting combatants walks the list of those alone, which spares it the rest. The
// result refers to the registry's own list, not to a copy, so it is for walking at once and not
// for keeping.
const List<Ref<Combatant>>& CombatantHandler::Source(Consider inBattle) {
    return inBattle == Consider::Yes ? inBattleCombatants : combatants.Values();
}

// A copy without any filter, so a caller may register or remove combatants while walking it.
List<Ref<Combatant>> CombatantHandler::GetAll() {
    return combatants.Values();
}

List<Ref<Combatant>> CombatantHandler::Get(bool addPlayerGroup, Consider isDead, Consider inBattle) {
    List<Ref<Combatant>> list;
    Get(list, addPlayerGroup, isDead, inBattle);
    return list;
}

void CombatantHandler::Get(List<Ref<Combatant>>& list, bool addPlayerGroup, Consider isDead, Consider inBattle) {
    const CandidateFilter filter{.addPlayerGroup = addPlayerGroup, .isDead = isDead, .inBattle = inBattle};
    for (auto candidate : combatants.Values()) {
        // There is no user, range or check here, so the state tests are all that apply.
        if (candidate && filter.PassesState(candidate)) {
            list.Add(candidate);
        }
    }
}

List<Ref<Combatant>> CombatantHandler::Get(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range,
                                           Consider isEnemy, Consider isDead, Consider inBattle,
                                           const CheckCombatant2& check) {
    List<Ref<Combatant>> list;
    Get(list, user, addPlayerGroup, range, isEnemy, isDead, inBattle, check);
    return list;
}

void CombatantHandler::Get(List<Ref<Combatant>>& list, Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range,
                           Consider isEnemy, Consider isDead, Consider inBattle, const CheckCombatant2& check) {
    // Without a user nobody can be told friend from foe, so the result is nothing rather than
    // everyone.
    if (user.IsNull() && isEnemy != Consider::Ignore) {
        return;
    }
    const CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, check};
    for (auto candidate : Source(inBattle)) {
        if (filter.Passes(candidate, isEnemy)) {
            list.Add(candidate);
        }
    }
}

// Tells whether some candidate passes the filters and `test`. The enemy, state and range filters
// come first, so `test` is only asked about candidates that Get would have returned.
bool CombatantHandler::Any(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isEnemy,
                           Consider isDead, Consider inBattle, FunctionRef<bool(Ref<Combatant>)> test) {
    // A registry of a game's own class may override the searches, so it is asked through them; only this class's own
    // search stops at the first candidate that passes.
    if (typeid(*this) != typeid(CombatantHandler)) {
        // Here the whole list is built before the first test, though the tests still stop at the
        // first hit.
        for (auto candidate : Get(user, addPlayerGroup, range, isEnemy, isDead, inBattle, {})) {
            if (test(candidate)) {
                return true;
            }
        }
        return false;
    }
    // This path does not go through Get, so it needs the same guard to give the same answer.
    if (user.IsNull() && isEnemy != Consider::Ignore) {
        return false;
    }
    const CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, {}};
    for (auto candidate : Source(inBattle)) {
        if (filter.Passes(candidate, isEnemy) && test(candidate)) {
            return true;
        }
    }
    return false;
}

// Sorts one walk into two lists, so each candidate that passes lands in exactly one of them and
// the range and check run once for it. Both lists keep what they held before.
void CombatantHandler::Get(List<Ref<Combatant>>& allies, List<Ref<Combatant>>& enemies, Ref<Combatant> user,
                           bool addPlayerGroup, Ref<IRange> range, Consider isDead, Consider inBattle,
                           const CheckCombatant2& check) {
    // Every candidate needs a side here, so without a user both lists stay as they are.
    if (user.IsNull()) {
        return;
    }
    const CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, check};
    const auto& source = Source(inBattle);
    // Room for every candidate on either side at once, rather than growing each list a few times per search.
    allies.Reserve(allies.Count() + source.Count());
    enemies.Reserve(enemies.Count() + source.Count());
    // Without a check nothing in the walk can move the user to another group, so a group it has is found once.
    const auto userGroup = !check && user->HasGroup() ? user->Group() : Ref<Group>();
    for (auto candidate : source) {
        if (filter.PassesAllButEnemy(candidate)) {
            const bool enemy = userGroup ? userGroup->IsEnemy(candidate) : user->IsEnemy(candidate);
            (enemy ? enemies : allies).Add(candidate);
        }
    }
}

List<Ref<Combatant>> CombatantHandler::Get(const Vector3& position, Ref<Combatant> user, bool addPlayerGroup,
                                           Ref<IRange> range, Consider isEnemy, Consider isDead, Consider inBattle,
                                           const CheckCombatant2& check) {
    List<Ref<Combatant>> list;
    Get(list, position, user, addPlayerGroup, range, isEnemy, isDead, inBattle, check);
    return list;
}

// The position replaces the user only as the point the range is measured from. The enemy test and
// the check still ask about the user, who may therefore be far away.
void CombatantHandler::Get(List<Ref<Combatant>>& list, const Vector3& position, Ref<Combatant> user,
                           bool addPlayerGroup, Ref<IRange> range, Consider isEnemy, Consider isDead, Consider inBattle,
                           const CheckCombatant2& check) {
    if (user.IsNull() && isEnemy != Consider::Ignore) {
        return;
    }
    CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, check};
    filter.position = position;
    for (auto candidate : Source(inBattle)) {
        if (filter.Passes(candidate, isEnemy)) {
            list.Add(candidate);
        }
    }
}

// Measures on the battle grid in place of the scene. `check` goes to the grid's own distance test
// and not to the filter, which has no range here.
void CombatantHandler::GetInGridRange(List<Ref<Combatant>>& list, Ref<Combatant> user, bool addPlayerGroup,
                                      bool ignoreCellSize, bool blockDiagonalDistance1, int minDistance,
                                      int maxDistance, Consider isEnemy, Consider isDead, Consider inBattle,
                                      const GridCellOriginCheck& check) {
    // A user that stands on no cell has no grid distance to anyone.
    if (user.IsNull() || user->Grid()->Cell().IsNull()) {
        return;
    }
    const CandidateFilter filter{
        .user = user, .addPlayerGroup = addPlayerGroup, .isDead = isDead, .inBattle = inBattle};
    const Ref<CombatantGrid> grid = user->Grid();
    for (auto candidate : Source(inBattle)) {
        // The grid test comes last, after the cell, side and state tests have thinned out the
        // candidates.
        if (candidate.IsNull() || candidate->Grid()->Cell().IsNull() || !filter.PassesEnemy(candidate, isEnemy) ||
            !filter.PassesState(candidate)) {
            continue;
        }
        const bool inRange =
            ignoreCellSize ? grid->InRangeNoCellSize(candidate, blockDiagonalDistance1, minDistance, maxDistance, check)
                           : grid->InRange(candidate, blockDiagonalDistance1, minDistance, maxDistance, check);
        if (inRange) {
            list.Add(candidate);
        }
    }
}

Ref<Combatant> CombatantHandler::GetRandom(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range,
                                           Consider isEnemy, Consider isDead, Consider inBattle,
                                           const CheckCombatant2& check) {
    const auto list = Get(user, addPlayerGroup, range, isEnemy, isDead, inBattle, check);
    // An empty list has nothing to draw from and gives null. With four candidates the index runs
    // from 0 to 3.
    return list.IsEmpty() ? Ref<Combatant>() : list[EngineWrapper::Range(0, list.Count())];
}

// Finds the nearest by scene position among those the search returns. Candidates without a scene
// object are passed over, as they have no position.
Ref<Combatant> CombatantHandler::GetNearest(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range,
                                            Consider isEnemy, Consider isDead, Consider inBattle,
                                            const CheckCombatant2& check) {
    const auto list = Get(user, addPlayerGroup, range, isEnemy, isDead, inBattle, check);
    // Tested after the search, so the check has already run on the candidates even when the answer
    // is null.
    if (user.IsNull() || !user->WorldObject()) {
        return {};
    }
    const Vector3 from = user->WorldObject()->GetTransform()->Position();
    Ref<Combatant> nearest;
    float nearestDistance = 0.0f;
    for (auto candidate : list) {
        // The user can be among the results, and at distance 0 it would win every time.
        if (candidate == user || !candidate->WorldObject()) {
            continue;
        }
        const float distance = Vector3::Distance(from, candidate->WorldObject()->GetTransform()->Position());
        // Only a smaller distance replaces the nearest, so the earlier of two equal ones stays: of
        // 5, 3 and 3 the second is returned.
        if (nearest.IsNull() || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Steps from `current` by `add` places through the sorted results, for instance to the next or
// previous target. Sort types other than the two below keep the order of the search.
Ref<Combatant> CombatantHandler::GetOffset(Ref<Combatant> current, int add, TargetSelectionSortType sortType,
                                           Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range,
                                           Consider isEnemy, Consider isDead, Consider inBattle,
                                           const CheckCombatant2& check) {
    auto list = Get(user, addPlayerGroup, range, isEnemy, isDead, inBattle, check);
    if (sortType == TargetSelectionSortType::Distance) {
        list.Sort(CombatantDistanceSorter{user, /*ignoreHeightDistance=*/false, /*ignoreCombatantRadius=*/true,
                                          /*inverse=*/false});
    } else if (sortType == TargetSelectionSortType::ScreenPosition) {
        // Screen positions are compared from where `current` appears, so the order can differ for
        // each target the step starts from.
        list.Sort(CombatantScreenSorter{ScreenOrigin(current), /*inverse=*/false});
    }
    if (list.IsEmpty()) {
        return {};
    }
    // `current` may have dropped out of the results, say by dying or leaving the range. Stepping
    // then starts at the first for a positive `add`, and at the last otherwise.
    const int index = list.IndexOf(current);
    if (current.IsNull() || index < 0) {
        return add > 0 ? list.First() : list.Last();
    }
    // Passing an end goes to the other end without carrying the rest over. With four results,
    // index 3 plus 2 gives the first and not the second, and index 0 minus 1 gives the last.
    const int target = index + add;
    if (target < 0) {
        return list.Last();
    }
    return target >= list.Count() ? list.First() : list[target];
}

// The horizontal screen position to sort from. Without a `current` in the scene it is the middle
// of the default screen, so a width of 1920 gives 960.
float CombatantHandler::ScreenOrigin(Ref<Combatant> current) {
    if (current && current->WorldObject()) {
        return VectorHelper::WorldToScreenPosition(current->WorldObject()->GetTransform()->Position(),
                                                   /*fullScreen=*/true)
            .x;
    }
    return Qarn::Core()->DefaultScreenSize().x / 2.0f;
}

// Factions

List<int> CombatantHandler::GetFactions(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isDead,
                                        Consider inBattle, const CheckCombatant2& check) {
    List<int> factions;
    // No side is asked for, so a null user is not turned away; only a range or a check would make
    // use of it.
    const CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, check};
    for (auto candidate : Source(inBattle)) {
        // A faction already found is tested before the filter, so its other members cost no range
        // test and the check is not called for them. A caller's check must not count on seeing
        // every candidate.
        if (candidate && !factions.Contains(candidate->Group()->FactionID()) && filter.PassesAllButEnemy(candidate)) {
            factions.Add(candidate->Group()->FactionID());
        }
    }
    return factions;
}

List<Ref<Combatant>> CombatantHandler::GetFactionMembers(Ref<Combatant> user, int factionID, bool addPlayerGroup,
                                                         Ref<IRange> range, Consider isDead, Consider inBattle,
                                                         const CheckCombatant2& check) {
    List<Ref<Combatant>> members;
    const CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, check};
    for (auto candidate : Source(inBattle)) {
        // The faction is compared first, so range and check run for its members alone.
        if (candidate && candidate->Group()->FactionID() == factionID && filter.PassesAllButEnemy(candidate)) {
            members.Add(candidate);
        }
    }
    return members;
}

OrderedMap<int, List<Ref<Combatant>>> CombatantHandler::GetByFaction(Ref<Combatant> user, bool addPlayerGroup,
                                                                     Ref<IRange> range, Consider isDead,
                                                                     Consider inBattle, const CheckCombatant2& check) {
    OrderedMap<int, List<Ref<Combatant>>> byFaction;
    const CandidateFilter filter{user, addPlayerGroup, range, isDead, inBattle, check};
    for (auto candidate : Source(inBattle)) {
        if (filter.PassesAllButEnemy(candidate)) {
            const int faction = candidate->Group()->FactionID();
            // This is a copy, empty for a faction not seen yet. It has to be set back below, or
            // the added candidate would be lost.
            auto members = byFaction.GetOr(faction);
            members.Add(candidate);
            byFaction.Set(faction, members);
        }
    }
    return byFaction;
}

// Looks through the registered groups rather than the combatants, without any filter on state or
// range.
List<Ref<Group>> CombatantHandler::GetFactionGroups(int factionID) {
    List<Ref<Group>> found;
    for (auto group : groups.Values()) {
        if (group->FactionID() == factionID) {
            found.Add(group);
        }
    }
    return found;
}

void CombatantHandler::NotifyFactionAggressionStateChange(Ref<Combatant> combatant) {
    // The groups come as a list of their own, so a group that is registered or removed during a
    // notification does not disturb the walk. The combatant's own group is told too if it is
    // registered.
    for (auto group : GetFactionGroups(combatant->Group()->FactionID())) {
        group->AggressionChangeFaction(combatant);
    }
}

}  // namespace QarnFramework
