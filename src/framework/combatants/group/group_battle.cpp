/*
 * Decides which members of a group fight, and keeps the battle list, the reserve, the models and
 * the player's character in step as that changes. The size limit binds player groups alone and
 * shifts with the fighters themselves, because each one's setting adds its own change to it. That
 * sum is adjusted on joining and swapping, and counted afresh whenever the limit is checked.
 * Leaving ends in that check, so one departure can lead to others. The `Do...` helpers skip the
 * tests made by the public methods, which call them and then fire the change notice.
 */
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/settings/game_settings.h"

// The battle group, who of the members fight, and the reserve that stands by to replace them.

namespace QarnFramework {

namespace {

float SizeChangeOf(Ref<Combatant> combatant) {
    return combatant->Setting()->battleGroupSizeChange;
}

}  // namespace

int Group::MaxBattleSize() {
    return Qarn::Battle()->PlayerBattleGroupSizeWith(battleGroupSizeChanges);
}

// Only a player group has a limit, and it must hold both without and with the joiner's own size
// change. The first test keeps a combatant from making the room it needs by joining. The second
// refuses one that would shrink the group too far: with three fighters, a size of 4 now and 3 with
// the joiner, 3 < 4 passes but 3 < 3 fails.
bool Group::CanJoinBattle(Ref<Combatant> combatant) {
    if (IsBattleMember(combatant)) {
        return false;
    }
    if (!IsPlayerGroup()) {
        return true;
    }
    if (battleMembers.Count() >= MaxBattleSize()) {
        return false;
    }
    return battleMembers.Count() <
           Qarn::Battle()->PlayerBattleGroupSizeWith(battleGroupSizeChanges + SizeChangeOf(combatant));
}

void Group::JoinBattle(Ref<Combatant> combatant) {
    if (combatant.IsNull() || !CanJoinBattle(combatant)) {
        return;
    }
    // Someone from outside is handed over to `Join`, and nothing below runs for them here.
    if (!IsMember(combatant)) {
        Join(combatant, /*showNotification=*/false, /*showConsole=*/false);
        return;
    }
    // A member stands either in the reserve or in the battle group, so the reserve place is given
    // up first.
    DoLeaveBattleReserve(combatant, false);
    battleMembers.Add(combatant);
    battleGroupSizeChanges += SizeChangeOf(combatant);
    SpawnMissingBattleMembers();
    FireChanged();
}

// Spawning needs a leader who already has a model in the scene. A player-controlled group also
// needs `spawnGroup` to be set; other groups spawn regardless of it.
void Group::SpawnMissingBattleMembers() {
    const Ref<Combatant> leader = Leader();
    if (leader && leader->WorldObject() && (!IsPlayerControlled() || Qarn::GameSettings()->playerGroup->spawnGroup)) {
        SpawnGroup(/*onlyBattle=*/true, /*onlyNonCreated=*/true);
    }
}

// A locked member stays, and no notice is fired. `DoLeaveBattle` does not look at the lock, so
// callers that go there directly must deal with it themselves.
void Group::LeaveBattle(Ref<Combatant> combatant, bool destroyModel) {
    if (IsBattleMember(combatant) && !IsLockedBattleMember(combatant)) {
        DoLeaveBattle(combatant, destroyModel);
        FireChanged();
    }
}

void Group::DoLeaveBattle(Ref<Combatant> combatant, bool destroyModel) {
    PlayerChangeCheck(combatant);
    RemoveBattleMemberKeepingLeader(combatant);
    // The locked leader's model is kept even when the caller asks for its removal.
    if (destroyModel && combatant != lockedLeader) {
        combatant->Object()->DestroyModelAccess();
    }
    shortcuts->RemoveCombatant(combatant);
    if (gridFormation) {
        gridFormation->CombatantRemoved(combatant);
    }
    Qarn::Battle()->CombatantLeftBattleGroup(combatant);
    // The leaver's size change is not subtracted above; this check recounts the sum. If the leaver
    // had been raising the limit, the group may now be too large and lose its last members as
    // well.
    CheckMaxBattleGroup();
}

void Group::LockBattleMember(Ref<Combatant> combatant, bool doLock) {
    if (!IsBattleMember(combatant)) {
        return;
    }
    const bool changed = doLock ? lockedBattleMembers.AddUnique(combatant) : lockedBattleMembers.Remove(combatant);
    if (changed) {
        FireChanged();
    }
}

bool Group::CanChangeBattle(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    // No combatant cannot take a battle member's place: the change would leave an empty entry in the battle group.
    if (newCombatant.IsNull() || !IsBattleMember(oldCombatant) || IsLockedBattleMember(oldCombatant) ||
        IsBattleMember(newCombatant)) {
        return false;
    }
    if (!IsPlayerGroup()) {
        return true;
    }
    const float changes = battleGroupSizeChanges - SizeChangeOf(oldCombatant) + SizeChangeOf(newCombatant);
    // A swap leaves the count as it is, so an exact fit is enough, unlike in `CanJoinBattle`,
    // where one more must fit. With four fighters, a size of 4 after the swap is accepted and 3 is
    // refused.
    return Qarn::Battle()->PlayerBattleGroupSizeWith(changes) >= battleMembers.Count();
}

void Group::ChangeBattle(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    if (!CanChangeBattle(oldCombatant, newCombatant)) {
        return;
    }
    // The two trade places: the one who stops fighting takes the newcomer's slot in the reserve,
    // so neither its size nor its order changes.
    if (ReserveInUse() && battleReserve && battleReserve->Contains(newCombatant)) {
        (*battleReserve)[battleReserve->IndexOf(newCombatant)] = oldCombatant;
    }
    battleMembers[battleMembers.IndexOf(oldCombatant)] = newCombatant;
    battleGroupSizeChanges += SizeChangeOf(newCombatant) - SizeChangeOf(oldCombatant);
    const Ref<CombatantObject> oldObject = oldCombatant->Object();
    // The newcomer appears where the old fighter stood, facing the same way. Position and rotation
    // are read before the old model is destroyed, since they come from its transform.
    if (oldObject->WorldObject() && !newCombatant->Object()->WorldObject()) {
        const Ref<Transform> transform = oldObject->WorldObject()->GetTransform();
        const Vector3 position = transform->Position();
        const float rotation = transform->EulerAngles().y;
        if (oldCombatant != lockedLeader) {
            oldObject->DestroyModelAccess();
        }
        newCombatant->Object()->SpawnAccess(position, /*setRotation=*/true, rotation, /*setScale=*/false,
                                            Vector3(1, 1, 1));
    } else {
        if (oldCombatant != lockedLeader) {
            oldObject->DestroyModelAccess();
        }
        SpawnMissingBattleMembers();
    }
    // This must follow the replacement in the battle list. If the old fighter was first there, the
    // newcomer is first now and becomes the player; checked earlier, the role would have gone to
    // the second fighter instead.
    PlayerChangeCheck(oldCombatant);
    if (gridFormation) {
        gridFormation->CombatantRemoved(oldCombatant);
    }
    FireChanged();
}

void Group::ChangeBattleSort(Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    if (!IsBattleMember(combatant) || !IsBattleMember(otherCombatant)) {
        return;
    }
    MoveTo(battleMembers, combatant, otherCombatant);
    PlayerChangeCheck(otherCombatant);
    FireChanged();
}

// Passes the player role on when `combatant` is the first member of a player-controlled group
// without a locked leader. It works before or after the battle list changes: with A leaving A, B,
// C, the role goes to B; once D has replaced A, it goes to D. A sole fighter keeps the role, as
// there is no one to take it.
void Group::PlayerChangeCheck(Ref<Combatant> combatant) {
    if (!IsPlayerControlled() || lockedLeader || members.GetOr(0) != combatant || battleMembers.IsEmpty()) {
        return;
    }
    const Ref<PlayerHandler> player = Qarn::Game()->PlayerHandler();
    if (battleMembers[0] != combatant) {
        player->SetPlayer(battleMembers[0], /*moveOldBack=*/false);
    } else if (battleMembers.Count() >= 2) {
        player->SetPlayer(battleMembers[1], /*moveOldBack=*/false);
    }
}

void Group::SetBattleGroup(const List<Ref<Combatant>>& given, bool enterBattle) {
    // A copy: the caller may hand over the group's own battle list, which is emptied below.
    const List<Ref<Combatant>> list = given;
    // Remembered before the list is rebuilt, so that the leader's index can be found again in the
    // new order.
    const Ref<Combatant> leader = BattleLeader();
    const Ref<CombatantHandler> registry = Qarn::Game()->Combatants();
    const Ref<QarnFramework::Battle> battle = Qarn::Battle();
    List<Ref<Combatant>> staying;
    bool anyWasLocked = false;
    for (auto member : battleMembers) {
        if (list.Contains(member)) {
            staying.Add(member);
            continue;
        }
        PlayerChangeCheck(member);
        shortcuts->RemoveCombatant(member);
        // `Unlock` stands first so that it runs for each leaver. The other way round, the first
        // success would short-circuit the rest and leave them locked.
        anyWasLocked = registry->Unlock(member) || anyWasLocked;
        if (member->Battle()->InBattle()) {
            battle->RemoveCombatant(member, /*died=*/false, /*useDestroy=*/true);
        }
    }
    battleMembers.Clear();
    for (auto entry : list) {
        if (entry.IsNull()) {
            continue;
        }
        if (staying.Contains(entry)) {
            battleMembers.Add(entry);
            continue;
        }
        if (IsMember(entry)) {
            DoLeaveBattleReserve(entry, false);
        } else {
            AddMemberQuietly(entry);
        }
        battleMembers.Add(entry);
        // If any leaver was locked in the registry, the newcomers take over that lock. Those who
        // stay were never unlocked.
        if (anyWasLocked) {
            registry->Lock(entry);
        }
        if (enterBattle) {
            battle->Join(entry);
        }
    }
    battleLeaderIndex = std::max(0, battleMembers.IndexOf(leader));
    // The loop above did not touch the sum of size changes, so this recount is what brings it up
    // to date, besides trimming a list that is too long.
    CheckMaxBattleGroup();
    FireChanged();
}

// An inactive member who returns is taken off that list first, so as not to be on both. The
// display order is extended only if one has been made.
void Group::AddMemberQuietly(Ref<Combatant> combatant) {
    inactiveMembers.Remove(combatant);
    members.Add(combatant);
    combatant->SetGroup(this);
    if (visualSorting && !visualSorting->Contains(combatant)) {
        visualSorting->Add(combatant);
    }
    if (IsPlayerControlled() && Leader() == combatant) {
        combatant->Inventory()->SetShowNotifications(true);
    }
}

void Group::CountBattleGroupSizeChanges() {
    battleGroupSizeChanges = 0.0f;
    for (auto member : battleMembers) {
        battleGroupSizeChanges += SizeChangeOf(member);
    }
}

// The recount comes before the early return, so it also happens for groups without a limit. With
// six fighters and a size that stays 4, the sixth leaves, the nested check drops the fifth, and
// the next one stops at four.
void Group::CheckMaxBattleGroup() {
    CountBattleGroupSizeChanges();
    if (!IsPlayerGroup() || battleMembers.Count() <= MaxBattleSize()) {
        return;
    }
    const Ref<Combatant> last = battleMembers.Last();
    // Unlocking works only on battle members, so it has to come before the leaving.
    LockBattleMember(last, false);
    // A member that is dropped here must not stay kept over scene changes, as if it still fought.
    Qarn::Game()->Combatants()->Unlock(last);
    // Leaving runs this check again, so the group is trimmed from the end until it fits.
    DoLeaveBattle(last, /*destroyModel=*/true);
    if (!battleMembers.HasIndex(battleLeaderIndex)) {
        battleLeaderIndex = 0;
    }
    FireChanged();
}

// The reserve

void Group::DoLeaveBattleReserve(Ref<Combatant> combatant, bool destroyModel) {
    if (!ReserveInUse() || !battleReserve) {
        return;
    }
    battleReserve->Remove(combatant);
    if (destroyModel && combatant != lockedLeader) {
        combatant->Object()->DestroyModelAccess();
    }
}

void Group::JoinBattleReserve(Ref<Combatant> combatant) {
    if (!ReserveInUse() || combatant.IsNull()) {
        return;
    }
    if (!battleReserve) {
        battleReserve = Make<SharedList<Ref<Combatant>>>();
    }
    if (battleReserve->Contains(combatant) || battleReserve->Count() >= Qarn::Battle()->PlayerMaxBattleReserveSize()) {
        return;
    }
    if (!IsMember(combatant)) {
        Join(combatant, /*showNotification=*/false, /*showConsole=*/false);
        return;
    }
    LeaveBattle(combatant, false);
    // `LeaveBattle` refuses a locked member, who then still fights and must not be listed in the
    // reserve too.
    if (!IsBattleMember(combatant)) {
        battleReserve->Add(combatant);
        FireChanged();
    }
}

void Group::LeaveBattleReserve(Ref<Combatant> combatant, bool destroyModel) {
    if (ReserveInUse() && battleReserve && battleReserve->Contains(combatant)) {
        DoLeaveBattleReserve(combatant, destroyModel);
        FireChanged();
    }
}

void Group::ChangeBattleReserve(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    if (!ReserveInUse() || !battleReserve || !battleReserve->Contains(oldCombatant) ||
        battleReserve->Contains(newCombatant)) {
        return;
    }
    (*battleReserve)[battleReserve->IndexOf(oldCombatant)] = newCombatant;
    FireChanged();
}

void Group::CheckMaxBattleReserve() {
    const int maximum = Qarn::Battle()->PlayerMaxBattleReserveSize();
    if (!ReserveInUse() || !battleReserve || battleReserve->Count() < maximum) {
        return;
    }
    // Going from the end keeps the remaining indices valid. With four in reserve and a maximum of
    // 2, indices 3 and 2 go; a negative maximum counts as 0 and empties the reserve.
    for (int i = battleReserve->Count() - 1; i >= std::max(maximum, 0); --i) {
        DoLeaveBattleReserve((*battleReserve)[i], /*destroyModel=*/true);
    }
    FireChanged();
}

}  // namespace QarnFramework
