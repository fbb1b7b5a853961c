#pragma once

#include "framework/combatants/fwd.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/kit/step_members.h"
#include "framework/events/values/event_values.h"

// Steps that change and test who belongs to a group, its battle group and its battle reserve.

namespace QarnFramework::Events::Steps {

/// The combatants chosen by a group selection and a member selection: the event's combatants with `actor`, else the
/// group's member of the combatant id.
class GroupMemberStep : public InstantStep {
    QARN_DECLARE(GroupMemberStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !actor;
    }
    Ref<EventGroupSelection> groupSelection = MakeDefault();
    bool actor = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int combatant = 0;

    void SetData(Ref<DataObject> data) override;

protected:
    GroupMembers Members(Ref<BaseEvent> event, MemberLookup lookup);
};

/// A question about the group membership of the selected combatants. With several, each one must pass.
class GroupMemberCheckStep : public ConditionStep {
    QARN_DECLARE(GroupMemberCheckStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !actor;
    }
    Ref<EventGroupSelection> groupSelection = MakeDefault();
    bool actor = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int combatant = 0;

    void SetData(Ref<DataObject> data) override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
    virtual bool Passes(Ref<Group> group, Ref<Combatant> member) = 0;
};

class CheckGroupSizeStep : public ConditionStep {
    QARN_DECLARE(CheckGroupSizeStep);

public:
    Ref<EventGroupSelection> groupSelection = MakeDefault();
    bool onlyBattle = false;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Destroys the spawned objects of every member but the leader.
class DestroyGroupMembersStep : public InstantStep {
    QARN_DECLARE(DestroyGroupMembersStep);

public:
    Ref<EventGroupSelection> groupSelection = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HideMemberStep : public GroupMemberStep {
    QARN_DECLARE(HideMemberStep);

public:
    bool doHide = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class IsBattleMemberStep : public GroupMemberCheckStep {
    QARN_DECLARE(IsBattleMemberStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    bool Passes(Ref<Group> group, Ref<Combatant> member) override;
};

class IsBattleReserveStep : public GroupMemberCheckStep {
    QARN_DECLARE(IsBattleReserveStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    bool Passes(Ref<Group> group, Ref<Combatant> member) override;
};

class IsHiddenMemberStep : public GroupMemberCheckStep {
    QARN_DECLARE(IsHiddenMemberStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    bool Passes(Ref<Group> group, Ref<Combatant> member) override;
};

class IsLockedBattleMemberStep : public GroupMemberCheckStep {
    QARN_DECLARE(IsLockedBattleMemberStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    bool Passes(Ref<Group> group, Ref<Combatant> member) override;
};

/// Asks whether the combatant is an active member, or with `isActive` off an inactive one.
class IsMemberStep : public GroupMemberCheckStep {
    QARN_DECLARE(IsMemberStep);

public:
    bool isActive = true;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    bool Passes(Ref<Group> group, Ref<Combatant> member) override;
};

/// Adds the event's combatants, a combatant group, a former member or a new combatant to the group.
class JoinActiveGroupStep : public GroupMemberStep {
    QARN_DECLARE(JoinActiveGroupStep);

public:
    bool showNotification = true;
    bool showConsole = true;
    bool useCombatantGroup = false;
    int groupID = 0;
    bool otherGroup = false;
    bool useInactive = false;
    bool learnAbilities = true;
    bool useStartInventory = true;
    bool useStartEquipment = true;
    bool useInitEvent = true;
    Ref<LevelInitSettings> level = MakeDefault();
    Ref<LevelInitSettings> classLevel = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    Ref<Combatant> FormerMember(Ref<Group> group);
    void CreateMember(Ref<Group> group);
};

/// Joins the battle group, or the battle reserve, creating the combatant when the group lacks it.
class JoinBattleMemberStep : public GroupMemberStep {
    QARN_DECLARE(JoinBattleMemberStep);

protected:
    void Apply(Ref<BaseEvent> event) override;
    virtual void Join(Ref<Group> group, Ref<Combatant> member) = 0;
};

class JoinBattleGroupStep : public JoinBattleMemberStep {
    QARN_DECLARE(JoinBattleGroupStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Join(Ref<Group> group, Ref<Combatant> member) override;
};

class JoinBattleReserveStep : public JoinBattleMemberStep {
    QARN_DECLARE(JoinBattleReserveStep);

public:
    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Join(Ref<Group> group, Ref<Combatant> member) override;
};

/// Moves the combatants to the inactive members, or with `delete` out of the group.
class LeaveActiveGroupStep : public GroupMemberStep {
    QARN_DECLARE(LeaveActiveGroupStep);

public:
    bool delete_ = false;
    bool destroyModel = true;
    bool showNotification = true;
    bool showConsole = true;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class LeaveBattleGroupStep : public GroupMemberStep {
    QARN_DECLARE(LeaveBattleGroupStep);

public:
    bool destroyModel = true;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class LeaveBattleReserveStep : public GroupMemberStep {
    QARN_DECLARE(LeaveBattleReserveStep);

public:
    bool destroyModel = true;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class LockBattleMemberStep : public GroupMemberStep {
    QARN_DECLARE(LockBattleMemberStep);

public:
    bool doLock = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Makes a member the group's leader on the field, or with `reset` gives that back to the group's own order.
class SetLockedFieldLeaderStep : public GroupMemberStep {
    QARN_DECLARE(SetLockedFieldLeaderStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && (!actor || reset);
    }
    bool reset = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Spawns the members around a spawned leader.
class SpawnGroupMembersStep : public InstantStep {
    QARN_DECLARE(SpawnGroupMembersStep);

public:
    Ref<EventGroupSelection> groupSelection = MakeDefault();
    bool battleGroup = true;
    bool respawnCreated = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Active Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
