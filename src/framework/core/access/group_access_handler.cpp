/*
 * Forwards membership, battle line-up, leader and spawning requests to the `Group` they are made
 * for, so that callers go through one overridable object instead of calling the group. The handler
 * keeps no state of its own: the group passed in carries everything, and a none group turns a call
 * into a no-op without any sign to the caller. The other arguments go on unchanged and unchecked,
 * except in `SetLockedLeader`, which tests the combatant first.
 */
#include "framework/core/access/group_access_handler.h"

#include "framework/combatants/group/group.h"

namespace QarnFramework {

QARN_CLASS(GroupAccessHandler, Managed) {}

void GroupAccessHandler::Join(Ref<Group> group, Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    if (group) {
        group->Join(combatant, showNotification, showConsole);
    }
}

// The flags of `Leave` and `Remove` don't line up, and as they are all bools a mix-up compiles:
// `true, false` after the combatant means `destroyModel` on and `showNotification` off here, but
// `setGroup` on and `destroyModel` off in `Remove`.
void GroupAccessHandler::Leave(Ref<Group> group, Ref<Combatant> combatant, bool destroyModel, bool showNotification,
                               bool showConsole) {
    if (group) {
        group->Leave(combatant, destroyModel, showNotification, showConsole);
    }
}

void GroupAccessHandler::Remove(Ref<Group> group, Ref<Combatant> combatant, bool setGroup, bool destroyModel,
                                bool showNotification, bool showConsole) {
    if (group) {
        group->Remove(combatant, setGroup, destroyModel, showNotification, showConsole);
    }
}

// Only `group`, on which the call is made, is tested; `otherGroup` may still be none when it
// reaches `Group::SwitchGroup`.
void GroupAccessHandler::SwitchGroup(Ref<Group> group, Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant,
                                     Ref<Group> otherGroup) {
    if (group) {
        group->SwitchGroup(oldCombatant, newCombatant, otherGroup);
    }
}

void GroupAccessHandler::ChangeMemberSort(Ref<Group> group, Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    if (group) {
        group->ChangeMemberSort(combatant, otherCombatant);
    }
}

// An empty `list` is passed on like any other, so what it means for the battle group is settled in
// `Group`.
void GroupAccessHandler::SetBattleGroup(Ref<Group> group, const List<Ref<Combatant>>& list, bool enterBattle) {
    if (group) {
        group->SetBattleGroup(list, enterBattle);
    }
}

void GroupAccessHandler::JoinBattle(Ref<Group> group, Ref<Combatant> combatant) {
    if (group) {
        group->JoinBattle(combatant);
    }
}

void GroupAccessHandler::ChangeBattle(Ref<Group> group, Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    if (group) {
        group->ChangeBattle(oldCombatant, newCombatant);
    }
}

void GroupAccessHandler::LeaveBattle(Ref<Group> group, Ref<Combatant> combatant, bool destroyModel) {
    if (group) {
        group->LeaveBattle(combatant, destroyModel);
    }
}

void GroupAccessHandler::ChangeBattleSort(Ref<Group> group, Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    if (group) {
        group->ChangeBattleSort(combatant, otherCombatant);
    }
}

void GroupAccessHandler::JoinBattleReserve(Ref<Group> group, Ref<Combatant> combatant) {
    if (group) {
        group->JoinBattleReserve(combatant);
    }
}

void GroupAccessHandler::LeaveBattleReserve(Ref<Group> group, Ref<Combatant> combatant, bool destroyModel) {
    if (group) {
        group->LeaveBattleReserve(combatant, destroyModel);
    }
}

void GroupAccessHandler::ChangeBattleReserve(Ref<Group> group, Ref<Combatant> oldCombatant,
                                             Ref<Combatant> newCombatant) {
    if (group) {
        group->ChangeBattleReserve(oldCombatant, newCombatant);
    }
}

void GroupAccessHandler::SetLeader(Ref<Group> group, Ref<Combatant> newLeader, bool moveOldBack) {
    if (group) {
        group->SetLeader(newLeader, moveOldBack);
    }
}

void GroupAccessHandler::Regenerate(Ref<Group> group, bool onlyBattle, bool revive) {
    if (group) {
        group->Regenerate(onlyBattle, revive);
    }
}

void GroupAccessHandler::LockBattleMember(Ref<Group> group, Ref<Combatant> combatant, bool doLock) {
    if (group) {
        group->LockBattleMember(combatant, doLock);
    }
}

void GroupAccessHandler::HideMember(Ref<Group> group, Ref<Combatant> combatant, bool doHide) {
    if (group) {
        group->HideMember(combatant, doHide);
    }
}

void GroupAccessHandler::SpawnGroup(Ref<Group> group, bool onlyBattle, bool onlyNonCreated) {
    if (group) {
        group->SpawnGroup(onlyBattle, onlyNonCreated);
    }
}

void GroupAccessHandler::DestroyInstances(Ref<Group> group, bool includeLeader) {
    if (group) {
        group->DestroyInstances(includeLeader);
    }
}

void GroupAccessHandler::SetLockedLeader(Ref<Group> group, Ref<Combatant> combatant) {
    // The order of the tests matters: `group` is checked before `IsMember` is called on it, and a
    // none combatant passes without that call because it stands for lifting the lock. A combatant
    // for whom `IsMember` is false leaves the present lock as it is.
    if (group && (!combatant || group->IsMember(combatant))) {
        group->SetLockedLeader(combatant);
    }
}

}  // namespace QarnFramework
