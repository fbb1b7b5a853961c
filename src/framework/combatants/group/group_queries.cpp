/*
 * Answers who is in a group, who fights, waits or is hidden, who comes before or after a given
 * combatant, and what the averages are. The answers are worked out on request from the group's own
 * lists, and small helpers do the searching, merging and averaging, so that a method mostly just
 * chooses its list. ReserveInUse steers everything about the reserve: if it holds, the separate
 * `battleReserve` list counts, and otherwise the members outside the battle group stand in for it.
 * The one write to the group is in the GetBattleReserve without a parameter, which makes a missing
 * reserve list.
 */
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

// What a group answers about its members. The plain getters give the live lists; the forms that take a list append
// the entries that it lacks.

namespace QarnFramework {

namespace {

// Entries that the list already has keep their place and new ones go to the end, so the order of
// several calls decides the order of the result.
void AppendMissing(List<Ref<Combatant>>& list, const List<Ref<Combatant>>& entries) {
    for (auto entry : entries) {
        list.AddUnique(entry);
    }
}

// Null entries are passed over. With several entries of the same ID, the first in list order is
// returned.
Ref<Combatant> FirstWithID(const List<Ref<Combatant>>& list, int id) {
    return list.Find([id](const Ref<Combatant>& entry) { return entry && entry->RealID() == id; });
}

bool HoldsID(const List<Ref<Combatant>>& list, int id) {
    return !FirstWithID(list, id).IsNull();
}

/// The first entry stands in for an index outside the list.
Ref<Combatant> EntryAt(const List<Ref<Combatant>>& list, int index) {
    return list.HasIndex(index) ? list[index] : list.GetOr(0);
}

// The function is called for each entry without a null check, so it has to cope with whatever the
// list holds.
template <class Value>
float Sum(const List<Ref<Combatant>>& list, Value value) {
    float sum = 0.0f;
    for (auto entry : list) {
        sum += value(entry);
    }
    return sum;
}

// An empty list returns `empty` before the division, which would otherwise divide by zero. Callers
// choose it to suit the value: 1 for levels, 0 for turns.
template <class Value>
int IntAverage(const List<Ref<Combatant>>& list, int empty, Value value) {
    if (list.IsEmpty()) {
        return empty;
    }
    int sum = 0;
    for (auto entry : list) {
        sum += value(entry);
    }
    return Divide(sum, list.Count());
}

template <class Value>
float FloatAverage(const List<Ref<Combatant>>& list, Value value) {
    return list.IsEmpty() ? 0.0f : Sum(list, value) / static_cast<float>(list.Count());
}

// A null entry counts as dead, but an empty list doesn't count as all dead: a list of one null and
// one dead combatant gives true, a list of nothing gives false.
bool AllDeadIn(const List<Ref<Combatant>>& list) {
    return !list.IsEmpty() && list.All([](const Ref<Combatant>& entry) { return !entry || entry->Status()->IsDead(); });
}

}  // namespace

// Both conditions are needed: a group that isn't the player's falls back to its non-battle members
// even with the setting on.
bool Group::ReserveInUse() {
    return Qarn::GameSettings()->playerGroup->useBattleReserve && IsPlayerGroup();
}

// Lists

List<Ref<Combatant>> Group::GetGroupWithoutHidden() {
    // The result is a filtered copy, so changing it leaves `members` as it was.
    return members.Filter([this](const Ref<Combatant>& member) { return !hiddenMembers.Contains(member); });
}

// With the reserve in use, the caller gets the group's own shared list, made on first request, and
// changes to it reach the group. Otherwise the list is built afresh on each call and the group
// keeps no hold of it, so changes to it don't reach the group.
Ref<SharedList<Ref<Combatant>>> Group::GetBattleReserve() {
    if (ReserveInUse()) {
        if (!battleReserve) {
            battleReserve = Make<SharedList<Ref<Combatant>>>();
        }
        return battleReserve;
    }
    return Make<SharedList<Ref<Combatant>>>(GetNonBattle());
}

List<Ref<Combatant>> Group::GetNonBattle() {
    List<Ref<Combatant>> list;
    GetNonBattle(list);
    return list;
}

List<Ref<Combatant>> Group::GetNonBattleReserve() {
    List<Ref<Combatant>> list;
    GetNonBattleReserve(list);
    return list;
}

// Starts from a copy of the battle group, then adds the reserve, then everyone still lacking. With
// members A, B, C, D, C in battle and D in a reserve in use, the result is C, D, A, B. Hidden
// members outside both lists come in with the last step.
List<Ref<Combatant>> Group::GetBattleSorted() {
    List<Ref<Combatant>> list = battleMembers;
    GetBattleReserve(list);
    GetGroup(list);
    return list;
}

void Group::GetGroup(List<Ref<Combatant>>& list) {
    AppendMissing(list, members);
}

void Group::GetBattle(List<Ref<Combatant>>& list) {
    AppendMissing(list, battleMembers);
}

void Group::GetLockedBattle(List<Ref<Combatant>>& list) {
    AppendMissing(list, lockedBattleMembers);
}

void Group::GetInactiveGroup(List<Ref<Combatant>>& list) {
    AppendMissing(list, inactiveMembers);
}

void Group::GetHiddenGroup(List<Ref<Combatant>>& list) {
    AppendMissing(list, hiddenMembers);
}

// Unlike the form without a parameter, this one never creates the reserve: while it is in use but
// not yet made, nothing is added.
void Group::GetBattleReserve(List<Ref<Combatant>>& list) {
    if (!ReserveInUse()) {
        GetNonBattle(list);
    } else if (battleReserve) {
        AppendMissing(list, *battleReserve);
    }
}

// Hidden members are left out here, and so also from the reserve whenever this list stands in for
// it.
void Group::GetNonBattle(List<Ref<Combatant>>& list) {
    for (auto member : members) {
        if (!battleMembers.Contains(member) && !hiddenMembers.Contains(member)) {
            list.AddUnique(member);
        }
    }
}

// With the reserve in use, these are the members in neither battle nor reserve and not hidden.
// Without it there is nothing further to subtract, so all non-hidden members outside the battle
// group are given.
void Group::GetNonBattleReserve(List<Ref<Combatant>>& list) {
    if (!ReserveInUse()) {
        GetNonBattle(list);
        return;
    }
    for (auto member : members) {
        if (!battleMembers.Contains(member) && !(battleReserve && battleReserve->Contains(member)) &&
            !hiddenMembers.Contains(member)) {
            list.AddUnique(member);
        }
    }
}

void Group::GetMembers(MenuCombatantScope scope, List<Ref<Combatant>>& list) {
    switch (scope) {
        case MenuCombatantScope::Battle:
            GetBattle(list);
            break;
        case MenuCombatantScope::Group:
            GetGroup(list);
            break;
        case MenuCombatantScope::NonBattle:
            GetNonBattle(list);
            break;
        case MenuCombatantScope::BattleReserve:
            GetBattleReserve(list);
            break;
        // The same order as GetBattleSorted, except that entries the caller's list already had
        // stay in front.
        case MenuCombatantScope::GroupBattleSorted:
            GetBattle(list);
            GetBattleReserve(list);
            GetGroup(list);
            break;
        // Adds nothing, because the group can't tell which combatant is the current one; the
        // caller has to supply it.
        case MenuCombatantScope::Current:
            break;
    }
}

// Single members

Ref<Combatant> Group::MemberAt(int index) {
    return EntryAt(members, index);
}

Ref<Combatant> Group::BattleMemberAt(int index) {
    return EntryAt(battleMembers, index);
}

// The index counts within the reserve, and asking for it can create the list as a side effect.
Ref<Combatant> Group::BattleReserveMemberAt(int index) {
    return EntryAt(GetBattleReserve()->Items(), index);
}

// The index counts within the filtered list, not within `members`, so it shifts when someone
// enters or leaves the battle group or is hidden.
Ref<Combatant> Group::NonBattleMemberAt(int index) {
    return EntryAt(GetNonBattle(), index);
}

int Group::GetMemberIndex(Ref<Combatant> combatant) {
    return members.IndexOf(combatant);
}

int Group::GetBattleMemberIndex(Ref<Combatant> combatant) {
    return battleMembers.IndexOf(combatant);
}

Ref<Combatant> Group::Get(int id) {
    return FirstWithID(members, id);
}

Ref<Combatant> Group::GetBattle(int id) {
    return FirstWithID(battleMembers, id);
}

Ref<Combatant> Group::GetInactive(int id) {
    return FirstWithID(inactiveMembers, id);
}

// Active members win over inactive ones if both lists hold the ID.
Ref<Combatant> Group::GetMember(int id) {
    const Ref<Combatant> member = Get(id);
    return member ? member : GetInactive(id);
}

// IDs needn't be unique within a group, so this can be more than 1.
int Group::MemberCount(int id) {
    return members.CountIf([id](const Ref<Combatant>& member) { return member && member->RealID() == id; });
}

// Living battle members come first, then any living member. If all are dead the leader is returned
// all the same, so a result isn't proof of someone alive.
Ref<Combatant> Group::GetFirstAlive() {
    const auto alive = [](const Ref<Combatant>& entry) { return entry && !entry->Status()->IsDead(); };
    if (auto found = battleMembers.Find(alive)) {
        return found;
    }
    if (auto found = members.Find(alive)) {
        return found;
    }
    return Leader();
}

Ref<Combatant> Group::GetFirstNonHiddenMember() {
    return members.Find([this](const Ref<Combatant>& member) { return !hiddenMembers.Contains(member); });
}

// The battle leader only needs an object in the scene, and may be dead or out of battle. The
// fallback is stricter: it must be alive, in battle and present in the scene.
Ref<Combatant> Group::GetSpawnedBattleLeader() {
    const Ref<Combatant> leader = BattleLeader();
    if (leader && leader->WorldObject()) {
        return leader;
    }
    return battleMembers.Find([](const Ref<Combatant>& member) {
        return !member->Status()->IsDead() && member->Battle()->InBattle() && member->WorldObject();
    });
}

bool Group::IsMember(Ref<Combatant> combatant) {
    return combatant && members.Contains(combatant);
}

bool Group::IsBattleMember(Ref<Combatant> combatant) {
    return combatant && battleMembers.Contains(combatant);
}

// Hidden members count here, although GetNonBattle leaves them out.
bool Group::IsNonBattleMember(Ref<Combatant> combatant) {
    return IsMember(combatant) && !battleMembers.Contains(combatant);
}

bool Group::IsBattleReserveMember(Ref<Combatant> combatant) {
    if (ReserveInUse()) {
        return battleReserve && battleReserve->Contains(combatant);
    }
    return IsNonBattleMember(combatant);
}

bool Group::IsInactive(Ref<Combatant> combatant) {
    return combatant && inactiveMembers.Contains(combatant);
}

bool Group::IsHiddenMember(Ref<Combatant> combatant) {
    return combatant && hiddenMembers.Contains(combatant);
}

bool Group::IsLockedBattleMember(Ref<Combatant> combatant) {
    return combatant && lockedBattleMembers.Contains(combatant);
}

bool Group::IsMember(int id) {
    return HoldsID(members, id);
}

bool Group::IsBattleMember(int id) {
    return HoldsID(battleMembers, id);
}

// Checks each member rather than the first with the ID, because several can share it: with one
// copy in battle and another outside, the answer is true.
bool Group::IsNonBattleMember(int id) {
    return members.Any([this, id](const Ref<Combatant>& member) {
        return member && member->RealID() == id && !battleMembers.Contains(member);
    });
}

bool Group::IsBattleReserveMember(int id) {
    if (ReserveInUse()) {
        return battleReserve && HoldsID(*battleReserve, id);
    }
    return IsNonBattleMember(id);
}

bool Group::IsInactive(int id) {
    return HoldsID(inactiveMembers, id);
}

int Group::BattleReserveSize() {
    if (ReserveInUse()) {
        return battleReserve ? battleReserve->Count() : 0;
    }
    return NonBattleSize();
}

bool Group::HasBattleReserve() {
    if (ReserveInUse()) {
        return battleReserve && !battleReserve->IsEmpty();
    }
    return !GetNonBattle().IsEmpty();
}

bool Group::AllDead() {
    return AllDeadIn(members);
}

bool Group::AllDeadBattle() {
    return AllDeadIn(battleMembers);
}

// Looks for a living member outside the battle group and negates the answer. If all members are in
// battle there is none to find, so the result is true; only a group without members gives false.
bool Group::AllDeadNonBattle() {
    return !members.IsEmpty() && !members.Any([this](const Ref<Combatant>& member) {
        return member && !member->Status()->IsDead() && !battleMembers.Contains(member);
    });
}

// While the reserve is in use, a missing or empty one gives false.
bool Group::AllDeadBattleReserve() {
    if (ReserveInUse()) {
        return battleReserve && AllDeadIn(*battleReserve);
    }
    return AllDeadNonBattle();
}

// Cycling through members

Ref<Combatant> Group::GetOffsetGroup(Ref<Combatant> combatant, int offset, const List<Ref<Combatant>>& list) {
    int cycles = 0;
    return GetOffsetGroup(combatant, offset, list, cycles);
}

// A step past either end lands on the opposite end, whatever the overshoot, and adds one to
// `cycles`. In a list of 3, index 1 with offset 3 gives 4 and lands on 0; offset -2 gives -1 and
// lands on 2. The counter isn't reset here, so a caller can total the wraps over several calls. A
// combatant that isn't in the list counts as index -1, so offset 1 gives the first entry.
Ref<Combatant> Group::GetOffsetGroup(Ref<Combatant> combatant, int offset, const List<Ref<Combatant>>& list,
                                     int& cycles) {
    if (list.IsEmpty()) {
        return {};
    }
    int index = list.IndexOf(combatant) + offset;
    if (index < 0) {
        index = list.Count() - 1;
        ++cycles;
    } else if (index >= list.Count()) {
        index = 0;
        ++cycles;
    }
    return list[index];
}

Ref<Combatant> Group::GetOffset(Ref<Combatant> combatant, int offset, bool battleGroup) {
    return GetOffsetGroup(combatant, offset, battleGroup ? battleMembers : members);
}

// The scope `Current` leaves the list empty, so the result is then null.
Ref<Combatant> Group::GetOffset(Ref<Combatant> combatant, int offset, MenuCombatantScope scope) {
    List<Ref<Combatant>> list;
    GetMembers(scope, list);
    return GetOffsetGroup(combatant, offset, list);
}

// Steps on from each rejected candidate until one can be controlled and, with `notDead`, is alive.
// If none is found, the combatant passed in is returned.
Ref<Combatant> Group::GetOffsetControllable(Ref<Combatant> combatant, int offset, bool battleGroup, bool notDead) {
    // An offset of 0 would test the same listed entry over and over without wrapping, and the loop
    // below would not end.
    if (offset == 0) {
        return combatant;
    }
    const List<Ref<Combatant>>& list = battleGroup ? battleMembers : members;
    int cycles = 0;
    Ref<Combatant> result = combatant;
    while (true) {
        result = GetOffsetGroup(result, offset, list, cycles);
        if (result.IsNull()) {
            return combatant;
        }
        const bool alive = !notDead || !result->Status()->IsDead();
        // Combatants not run by the AI qualify at once; AI-controlled ones qualify unless their
        // setting forbids control.
        const bool controllable = !result->IsAIControlled() || !result->Setting()->notControllable;
        if (alive && controllable) {
            return result;
        }
        // The first wrap is needed to reach the entries before the start; the second shows that
        // the search has gone round. From index 1 of 3 with offset 1 it tries 2, 0, 1, 2, 0 and
        // then gives up.
        if (cycles > 1) {
            return combatant;
        }
    }
}

// Doesn't wrap: an index outside the list gives the leader. From the last of 3 members, offset 1
// makes index 3 and so the leader.
Ref<Combatant> Group::GetNextInLine(Ref<Combatant> combatant, int offset, bool battleGroup) {
    const List<Ref<Combatant>>& list = battleGroup ? battleMembers : members;
    const int index = list.IndexOf(combatant) + offset;
    return list.HasIndex(index) ? list[index] : Leader();
}

// Averages

int Group::AverageLevel() {
    // An empty group counts as level 1, so code that scales by level doesn't receive 0.
    return IntAverage(members, 1, [](Ref<Combatant> c) { return c->Status()->Level(); });
}

int Group::AverageBattleLevel() {
    return IntAverage(battleMembers, 1, [](Ref<Combatant> c) { return c->Status()->Level(); });
}

int Group::AverageMaxLevel() {
    return IntAverage(members, 1, [](Ref<Combatant> c) { return c->Status()->MaxLevel(); });
}

int Group::AverageBattleMaxLevel() {
    return IntAverage(battleMembers, 1, [](Ref<Combatant> c) { return c->Status()->MaxLevel(); });
}

// Averages the level of each member's class, which is separate from the combatant's own level
// above.
int Group::AverageClassLevel() {
    return IntAverage(members, 1, [](Ref<Combatant> c) { return c->Class()->Level(); });
}

int Group::AverageBattleClassLevel() {
    return IntAverage(battleMembers, 1, [](Ref<Combatant> c) { return c->Class()->Level(); });
}

int Group::AverageMaxClassLevel() {
    return IntAverage(members, 1, [](Ref<Combatant> c) { return c->Class()->MaxLevel(); });
}

int Group::AverageBattleMaxClassLevel() {
    return IntAverage(battleMembers, 1, [](Ref<Combatant> c) { return c->Class()->MaxLevel(); });
}

// An empty group gives 0 here, unlike the level averages.
int Group::AverageTurn() {
    return IntAverage(members, 0, [](Ref<Combatant> c) { return c->Battle()->Turn(); });
}

int Group::AverageBattleTurn() {
    return IntAverage(battleMembers, 0, [](Ref<Combatant> c) { return c->Battle()->Turn(); });
}

// From here on the averages are fractional and an empty list gives 0. Dead members count towards
// them as well.
float Group::AverageTurnValue() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->TurnValue(); });
}

float Group::AverageBattleTurnValue() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->TurnValue(); });
}

float Group::AverageActionBar() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->ActionBar(); });
}

float Group::AverageBattleActionBar() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->ActionBar(); });
}

float Group::AverageUsedActionBar() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->UsedActionBar(); });
}

float Group::AverageBattleUsedActionBar() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->UsedActionBar(); });
}

float Group::AverageActionTime() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->ActionTime(); });
}

float Group::AverageBattleActionTime() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->ActionTime(); });
}

float Group::AverageActionTimeMax() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->ActionTimeMax(); });
}

float Group::AverageBattleActionTimeMax() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->ActionTimeMax(); });
}

float Group::AverageGridMoveRange() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->GridMoveRange(); });
}

float Group::AverageBattleGridMoveRange() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->GridMoveRange(); });
}

float Group::AverageGridMoveRangeMax() {
    return FloatAverage(members, [](Ref<Combatant> c) { return c->Battle()->GridMoveRangeMax(); });
}

float Group::AverageBattleGridMoveRangeMax() {
    return FloatAverage(battleMembers, [](Ref<Combatant> c) { return c->Battle()->GridMoveRangeMax(); });
}

}  // namespace QarnFramework
