/*
 * Declares the calls through which group membership, battle line-up, leader and spawn state are
 * changed, each taking the group to act on as its first argument. The class has no fields, so one
 * instance can serve many groups. A derived handler can replace the virtual calls one by one;
 * `SetLockedLeader` is not virtual, so its membership test stays in force for callers whichever
 * handler they hold.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Who is in a group, and where in it.
class GroupAccessHandler : public Managed {
    QARN_DECLARE(GroupAccessHandler);

public:
    // The test for a none group sits in the base body, here as in the calls below, so an override
    // that doesn't call the base has to make that test itself.
    virtual void Join(Ref<Group> group, Ref<Combatant> combatant, bool showNotification, bool showConsole);
    virtual void Leave(Ref<Group> group, Ref<Combatant> combatant, bool destroyModel, bool showNotification,
                       bool showConsole);
    virtual void Remove(Ref<Group> group, Ref<Combatant> combatant, bool setGroup, bool destroyModel,
                        bool showNotification, bool showConsole);
    // `group` is the one acted on and `otherGroup` is handed to it as an argument; swapping the
    // two compiles, since both have the same type.
    virtual void SwitchGroup(Ref<Group> group, Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant,
                             Ref<Group> otherGroup);
    virtual void ChangeMemberSort(Ref<Group> group, Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    virtual void SetBattleGroup(Ref<Group> group, const List<Ref<Combatant>>& list, bool enterBattle);
    virtual void JoinBattle(Ref<Group> group, Ref<Combatant> combatant);
    virtual void ChangeBattle(Ref<Group> group, Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    virtual void LeaveBattle(Ref<Group> group, Ref<Combatant> combatant, bool destroyModel);
    virtual void ChangeBattleSort(Ref<Group> group, Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    virtual void JoinBattleReserve(Ref<Group> group, Ref<Combatant> combatant);
    virtual void LeaveBattleReserve(Ref<Group> group, Ref<Combatant> combatant, bool destroyModel);
    virtual void ChangeBattleReserve(Ref<Group> group, Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    virtual void SetLeader(Ref<Group> group, Ref<Combatant> newLeader, bool moveOldBack);
    virtual void Regenerate(Ref<Group> group, bool onlyBattle, bool revive);
    virtual void LockBattleMember(Ref<Group> group, Ref<Combatant> combatant, bool doLock);
    virtual void HideMember(Ref<Group> group, Ref<Combatant> combatant, bool doHide);
    virtual void SpawnGroup(Ref<Group> group, bool onlyBattle, bool onlyNonCreated);
    virtual void DestroyInstances(Ref<Group> group, bool includeLeader);

    /// None lifts the lock; a combatant of another group changes nothing.
    void SetLockedLeader(Ref<Group> group, Ref<Combatant> combatant);
};

}  // namespace QarnFramework
