/*
 * Changes and tests the members of a combatant group from within an event: joining, leaving,
 * hiding, locking, battle group and reserve, sizes and spawned objects. Most steps first resolve
 * their settings through SelectedMembers into a group and a list of members, taken either from
 * `usedObject` or from the one combatant id. The changing steps then hand each member to the group
 * access handler, while the checks ask one question of each and need a yes from all. When data is
 * loaded, SetData reads the stored fields first and then carries over keys of older data.
 */
#include "framework/events/steps/groups/active_group_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_group.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(GroupMemberStep, InstantStep) {
    QARN_STORED(groupSelection, actor, usedObject);
    QARN_STORED_WITH(combatant, Id(QarnDataType::Combatant));
    QARN_MEANS(groupSelection, "The group whose members the step changes.");
    QARN_MEANS(actor,
               "Works on the combatants of `usedObject`, in place of the group's member of the combatant `combatant`.");
    QARN_MEANS(usedObject, "With `actor`, the combatants worked on.");
    QARN_MEANS(combatant,
               "Without `actor`, the combatant whose member in the group is worked on; a step that adds members makes "
               "one when there is none.");
}

QARN_CLASS(GroupMemberCheckStep, ConditionStep) {
    QARN_STORED(groupSelection, actor, usedObject);
    QARN_STORED_WITH(combatant, Id(QarnDataType::Combatant));
    QARN_MEANS(groupSelection, "The group whose members are tested.");
    QARN_MEANS(actor,
               "Tests the combatants of `usedObject`, in place of the group's member of the combatant `combatant`.");
    QARN_MEANS(usedObject,
               "With `actor`, the combatants tested; all of them must pass, and with none found the test fails.");
    QARN_MEANS(combatant,
               "Without `actor`, the combatant whose member (active or inactive) is tested; with no such member the "
               "test fails.");
}

QARN_CLASS(CheckGroupSizeStep, ConditionStep) {
    QARN_STORED(groupSelection, onlyBattle, check);
    QARN_MEANS(groupSelection, "The group whose size is tested.");
    QARN_MEANS(onlyBattle, "Counts only the group's battle members; off, all its active members.");
    QARN_MEANS(check, "How the number of members is compared, and with what.");
}

QARN_CLASS(DestroyGroupMembersStep, InstantStep) {
    QARN_STORED(groupSelection);
    QARN_MEANS(groupSelection, "The group whose members' objects are destroyed, all but the leader's.");
}

QARN_CLASS(HideMemberStep, GroupMemberStep) {
    QARN_STORED(doHide);
    QARN_MEANS(doHide,
               "Hides the members: they leave the battle group and reserve, and menus that leave hidden members out do "
               "not show them; off, shows them again.");
}

// This check and the next three have no settings of their own. The selection and the loop over
// members come from GroupMemberCheckStep, and each one adds only its question in Passes.
QARN_CLASS(IsBattleMemberStep, GroupMemberCheckStep) {}

QARN_CLASS(IsBattleReserveStep, GroupMemberCheckStep) {}

QARN_CLASS(IsHiddenMemberStep, GroupMemberCheckStep) {}

QARN_CLASS(IsLockedBattleMemberStep, GroupMemberCheckStep) {}

QARN_CLASS(IsMemberStep, GroupMemberCheckStep) {
    QARN_STORED(isActive);
    QARN_MEANS(isActive, "Tests for an active member of the group; off, for an inactive one.");
}

// The sources of members are tried in a fixed order: `actor`, then `useCombatantGroup`, then a
// former member, and last a newly made one. A setting further down the order has no effect when an
// earlier one applies.
QARN_CLASS(JoinActiveGroupStep, GroupMemberStep) {
    QARN_STORED(showNotification, showConsole, useCombatantGroup);
    QARN_STORED_WITH(groupID, Id(QarnDataType::CombatantGroup));
    QARN_STORED(otherGroup, useInactive, learnAbilities, useStartInventory, useStartEquipment, useInitEvent, level,
                classLevel);
    QARN_MEANS(showNotification, "Shows the notification that a member joined.");
    QARN_MEANS(showConsole, "Writes the joining into the console.");
    QARN_MEANS(useCombatantGroup,
               "Without `actor`, every member of the combatant group `groupID` joins, in place of the one combatant.");
    QARN_MEANS(groupID, "With `useCombatantGroup`, the combatant group whose members join.");
    QARN_MEANS(
        otherGroup,
        "Takes the combatant from an inactive member of any player group, if there is one, before making a new one.");
    QARN_MEANS(useInactive,
               "Takes the combatant from the group's own inactive members, if it is one, before making a new one.");
    QARN_MEANS(learnAbilities, "A new member learns the abilities of its levels.");
    QARN_MEANS(useStartInventory, "A new member gets its start inventory.");
    QARN_MEANS(useStartEquipment, "A new member puts on its start equipment.");
    QARN_MEANS(useInitEvent, "A new member's start event runs.");
    QARN_MEANS(level, "The level a new member starts at, from its own start level.");
    QARN_MEANS(classLevel, "The class level a new member starts at, from its own start class level.");
}

// The shared part of the two steps below: it finds or makes the members, and the derived step
// decides in Join where they go.
QARN_CLASS(JoinBattleMemberStep, GroupMemberStep) {}

QARN_CLASS(JoinBattleGroupStep, JoinBattleMemberStep) {}

QARN_CLASS(JoinBattleReserveStep, JoinBattleMemberStep) {}

QARN_CLASS(LeaveActiveGroupStep, GroupMemberStep) {
    // The underscore is needed because `delete` is a C++ keyword.
    QARN_STORED(delete_, destroyModel, showNotification, showConsole);
    QARN_MEANS(
        delete_,
        "The member is taken out of the group altogether; off, it becomes an inactive member that can join again.");
    QARN_MEANS(destroyModel, "The member's object is destroyed too.");
    QARN_MEANS(showNotification, "Shows the notification that a member left.");
    QARN_MEANS(showConsole, "Writes the leaving into the console.");
}

QARN_CLASS(LeaveBattleGroupStep, GroupMemberStep) {
    QARN_STORED(destroyModel);
    QARN_MEANS(destroyModel, "The member's object is destroyed as it leaves the battle group.");
}

QARN_CLASS(LeaveBattleReserveStep, GroupMemberStep) {
    QARN_STORED(destroyModel);
    QARN_MEANS(destroyModel, "The member's object is destroyed as it leaves the battle reserve.");
}

QARN_CLASS(LockBattleMemberStep, GroupMemberStep) {
    QARN_STORED(doLock);
    QARN_MEANS(doLock,
               "Locks the members in the battle group, so that they cannot be taken out of it; off, unlocks them.");
}

QARN_CLASS(SetLockedFieldLeaderStep, GroupMemberStep) {
    QARN_STORED(reset);
    QARN_MEANS(
        reset,
        "Lifts the locked leader, in place of locking the first member found as the group's leader on the field.");
}

QARN_CLASS(SpawnGroupMembersStep, InstantStep) {
    QARN_STORED(groupSelection, battleGroup, respawnCreated);
    QARN_MEANS(
        groupSelection,
        "The group whose members are spawned beside their leader; nothing happens while the leader has no object.");
    QARN_MEANS(battleGroup, "Spawns only the group's battle members.");
    QARN_MEANS(respawnCreated,
               "Members that already have an object are spawned again too; off, only those without one.");
}

namespace {

/// The older keys of the member selection: "id2" was the actor, "id" the combatant.
void UpgradeGroupMemberSelection(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& combatant) {
    // Both keys are tried on their own, since older data may hold an actor, a combatant id or
    // both.
    UpgradeActorID(data, usedObject, "id2");
    data->Get("id", combatant);
}

/// A fixed level under `flag` and `key`, as older data stored it.
void UpgradeFixedLevel(Ref<DataObject> data, std::string_view flag, std::string_view key,
                       Ref<LevelInitSettings>& level) {
    // Only a flag that is present and true replaces `level`. In all other cases the settings that
    // were already read stay as they are.
    bool fixed = false;
    if (!data->Get(flag, fixed) || !fixed) {
        return;
    }
    // The starting value stands for data that has the flag set but no number under `key`.
    int number = 1;
    data->Get(key, number);
    // LevelInitSettings gets the fixed number as a random range whose two ends are equal: an older
    // level of 5 becomes a range from 5 to 5. A new object is made so that no other setting of the
    // former one remains.
    level = Make<LevelInitSettings>();
    level->type = CombatantLevelInitType::Random;
    level->minRandom = number;
    level->maxRandom = number;
}

}  // namespace

// The order matters: the older keys are applied after the stored fields, so that reading the
// fields cannot overwrite the values carried over.
void GroupMemberStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeGroupMemberSelection(data, usedObject, combatant);
}

void GroupMemberCheckStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeGroupMemberSelection(data, usedObject, combatant);
}

// The upgrade works on the `check` object itself, so it comes after the stored fields have been
// read.
void CheckGroupSizeStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "value");
}

// The base call also upgrades the member selection. The two levels are then treated independently:
// data with "setLevel" true, "level" 5 and no "setCLevel" gets a fixed level of 5 and keeps its
// `classLevel`.
void JoinActiveGroupStep::SetData(Ref<DataObject> data) {
    GroupMemberStep::SetData(data);
    UpgradeFixedLevel(data, "setLevel", "level", level);
    UpgradeFixedLevel(data, "setCLevel", "cLevel", classLevel);
}

void JoinBattleReserveStep::SetData(Ref<DataObject> data) {
    // Older data of this step named the combatant only.
    InstantStep::SetData(data);
    // The call above goes straight to InstantStep and passes over GroupMemberStep, so "id2" is not
    // looked for here. Only the combatant id is carried over.
    data->Get("id", combatant);
}

// As in JoinBattleReserveStep, the upgrade in GroupMemberStep is passed over and "id" is the only
// older key read.
void SetLockedFieldLeaderStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    data->Get("id", combatant);
}

// Selecting members

GroupMembers GroupMemberStep::Members(Ref<BaseEvent> event, MemberLookup lookup) {
    // Gives the steps one common way to resolve their selection. `lookup` says whether the group's
    // member is sought among the active ones only or among all; the result carries the group too,
    // so callers need not choose it a second time.
    return SelectedMembers(event, groupSelection, actor, usedObject, combatant, lookup);
}

bool GroupMemberCheckStep::Holds(Ref<BaseEvent> event) {
    // Inactive members must be found as well, or IsMemberStep could never answer yes when it tests
    // for an inactive one.
    auto found = SelectedMembers(event, groupSelection, actor, usedObject, combatant, MemberLookup::Any);
    // The test for an empty list is needed because All holds for a list with nothing in it. With
    // three members found and one that does not pass, the whole check fails.
    return !found.members.IsEmpty() &&
           found.members.All([&](const Ref<Combatant>& member) { return Passes(found.group, member); });
}

// Sizes and spawned objects

bool CheckGroupSizeStep::Holds(Ref<BaseEvent> event) {
    auto group = groupSelection->GetGroup(event);
    // With five active members of whom three are in the battle group, the number compared is 3
    // with `onlyBattle` and 5 without it.
    return check->Check(onlyBattle ? group->BattleSize() : group->Size(), event);
}

void DestroyGroupMembersStep::Apply(Ref<BaseEvent> event) {
    Qarn::Access()->Group()->DestroyInstances(groupSelection->GetGroup(event), /*includeLeader=*/false);
}

void SpawnGroupMembersStep::Apply(Ref<BaseEvent> event) {
    auto group = groupSelection->GetGroup(event);
    auto leader = group->Leader();
    // The others are spawned beside the leader, so both a leader and its object in the scene are
    // needed for a position.
    if (leader && leader->WorldObject()) {
        // The setting and the parameter have opposite senses: `respawnCreated` off means that only
        // members without an object are spawned.
        Qarn::Access()->Group()->SpawnGroup(group, /*onlyBattle=*/battleGroup, /*onlyNonCreated=*/!respawnCreated);
    }
}

// Questions about members

bool IsBattleMemberStep::Passes(Ref<Group> group, Ref<Combatant> member) {
    return group->IsBattleMember(member);
}

bool IsBattleReserveStep::Passes(Ref<Group> group, Ref<Combatant> member) {
    return group->IsBattleReserveMember(member);
}

bool IsHiddenMemberStep::Passes(Ref<Group> group, Ref<Combatant> member) {
    return group->IsHiddenMember(member);
}

bool IsLockedBattleMemberStep::Passes(Ref<Group> group, Ref<Combatant> member) {
    return group->IsLockedBattleMember(member);
}

bool IsMemberStep::Passes(Ref<Group> group, Ref<Combatant> member) {
    // Testing for an inactive member is a question of its own and not the negation of IsMember. A
    // combatant picked by `actor` need not belong to the group, so not being an active member does
    // not make it an inactive one.
    return isActive ? group->IsMember(member) : group->IsInactive(member);
}

// Changing members

void HideMemberStep::Apply(Ref<BaseEvent> event) {
    // The same call both hides and shows, as `doHide` says, so the step can be used to undo
    // itself.
    auto found = Members(event, MemberLookup::Any);
    for (auto member : found.members) {
        Qarn::Access()->Group()->HideMember(found.group, member, doHide);
    }
}

void JoinActiveGroupStep::Apply(Ref<BaseEvent> event) {
    // The group is chosen once, since choosing a player group by its id creates it.
    auto found = Members(event, MemberLookup::Any);
    auto group = found.group;
    // With `actor`, the combatants already exist and join as they are; nothing is made, and an
    // empty selection changes nothing. The other branches use only the group from `found` and pick
    // their combatants by id.
    if (actor) {
        for (auto member : found.members) {
            Qarn::Access()->Group()->Join(group, member, showNotification, showConsole);
        }
    } else if (useCombatantGroup) {
        // The combatant group brings in its own members, so `combatant` plays no part here.
        Qarn::CombatantGroups()->Get(groupID)->Join(group, /*allowLevelZone=*/false, Vector3());
    } else if (auto former = FormerMember(group)) {
        Qarn::Access()->Group()->Join(group, former, showNotification, showConsole);
    } else {
        // The only branch in which `level`, `classLevel` and the settings for abilities, start
        // inventory, start equipment and start event are used. A former member that joins again is
        // not given them.
        CreateMember(group);
    }
}

// Returns null when no former member is to be used or none is found, and Apply then makes a new
// one.
Ref<Combatant> JoinActiveGroupStep::FormerMember(Ref<Group> group) {
    // With `otherGroup`, the answer of the player handler is final. `useInactive` is not consulted
    // after it, even when the result is null.
    if (otherGroup) {
        return Qarn::Game()->PlayerHandler()->GetMemberFromInactiveGroup(combatant);
    }
    return useInactive ? group->GetInactive(combatant) : nullptr;
}

void JoinActiveGroupStep::CreateMember(Ref<Group> group) {
    // The combatant's setting supplies its own start level, start class level and start class. The
    // two levels are passed through `level` and `classLevel`, which may change them; the class is
    // taken unchanged.
    auto setting = Qarn::Combatants()->Get(combatant);
    const int startLevel = level->GetLevel(setting->startLevel);
    const int startClassLevel = classLevel->GetClassLevel(setting->startClassLevel);
    // The member is made as new and not from a saved game, hence `loadGame` is false.
    Qarn::Access()->Combatant()->CreateInstance(combatant, group, showNotification, showConsole, startLevel,
                                                startClassLevel, setting->startClassID, /*loadGame=*/false,
                                                learnAbilities, useStartInventory, useStartEquipment, useInitEvent,
                                                /*useStatusEffects=*/true);
}

void JoinBattleMemberStep::Apply(Ref<BaseEvent> event) {
    // Inactive members count as found, so that a combatant already known to the group is not made
    // a second time.
    auto found = Members(event, MemberLookup::Any);
    // A member is made only for the selection by id. With `actor`, an empty result means that
    // there is nobody to work on, and the step ends without a change.
    if (!actor && found.members.IsEmpty()) {
        if (auto created = Qarn::Access()->Combatant()->CreateInstance(combatant, found.group,
                                                                       /*showNotification=*/false,
                                                                       /*showConsole=*/false)) {
            // Added to the list so that the new member goes through the same Join as one that was
            // found. If none could be made, the list stays empty and the loop below does nothing.
            found.members.Add(created);
        }
    }
    for (auto member : found.members) {
        Join(found.group, member);
    }
}

void JoinBattleGroupStep::Join(Ref<Group> group, Ref<Combatant> member) {
    Qarn::Access()->Group()->JoinBattle(group, member);
}

void JoinBattleReserveStep::Join(Ref<Group> group, Ref<Combatant> member) {
    Qarn::Access()->Group()->JoinBattleReserve(group, member);
}

void LeaveActiveGroupStep::Apply(Ref<BaseEvent> event) {
    // Unlike the other steps that change members here, this one asks for active members only,
    // since leaving is a change from active to inactive or to not being in the group.
    auto found = Members(event, MemberLookup::Active);
    for (auto member : found.members) {
        // Remove takes the member out of the group for good, while Leave keeps it as an inactive
        // one, which JoinActiveGroupStep can bring back through `useInactive` or `otherGroup`.
        if (delete_) {
            Qarn::Access()->Group()->Remove(found.group, member, /*setGroup=*/true, destroyModel, showNotification,
                                            showConsole);
        } else {
            Qarn::Access()->Group()->Leave(found.group, member, destroyModel, showNotification, showConsole);
        }
    }
}

void LeaveBattleGroupStep::Apply(Ref<BaseEvent> event) {
    auto found = Members(event, MemberLookup::Any);
    for (auto member : found.members) {
        // Only the place in the battle group is given up; the step does not take the member out of
        // the group itself.
        Qarn::Access()->Group()->LeaveBattle(found.group, member, destroyModel);
    }
}

void LeaveBattleReserveStep::Apply(Ref<BaseEvent> event) {
    auto found = Members(event, MemberLookup::Any);
    for (auto member : found.members) {
        // The counterpart of JoinBattleReserveStep, with the object's removal left to
        // `destroyModel`.
        Qarn::Access()->Group()->LeaveBattleReserve(found.group, member, destroyModel);
    }
}

// Locks or unlocks every member found, not just the first, in contrast to
// SetLockedFieldLeaderStep, where a group has a single locked leader.
void LockBattleMemberStep::Apply(Ref<BaseEvent> event) {
    auto found = Members(event, MemberLookup::Any);
    for (auto member : found.members) {
        Qarn::Access()->Group()->LockBattleMember(found.group, member, doLock);
    }
}

void SetLockedFieldLeaderStep::Apply(Ref<BaseEvent> event) {
    // Resetting comes first and needs only the group, so the actor and combatant settings are not
    // looked at.
    if (reset) {
        // Lifting the lock asks for no member.
        OrDefault(groupSelection)->GetGroup(event)->SetLockedLeader(nullptr);
    } else if (auto found = Members(event, MemberLookup::Any); auto leader = found.members.GetOr(0)) {
        // Reached only when a member was found, and the first one is taken. The test matters
        // because a null leader lifts the lock, as the branch above does; a selection that finds
        // nobody must leave the present lock alone.
        Qarn::Access()->Group()->SetLockedLeader(found.group, leader);
    }
}

}  // namespace QarnFramework::Events::Steps
