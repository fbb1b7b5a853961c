#include "framework/events/steps/groups/active_group_steps.h"

#include "framework/combatants/core/combatant_init.h"
#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(GroupMemberStep, InstantStep) {
    QARN_STORED(groupSelection, actor, usedObject, combatant);
}

QARN_CLASS(GroupMemberCheckStep, ConditionStep) {
    QARN_STORED(groupSelection, actor, usedObject, combatant);
}

QARN_CLASS(CheckGroupSizeStep, ConditionStep) {
    QARN_STORED(groupSelection, onlyBattle, check);
}

QARN_CLASS(DestroyGroupMembersStep, InstantStep) {
    QARN_STORED(groupSelection);
}

QARN_CLASS(HideMemberStep, GroupMemberStep) {
    QARN_STORED(doHide);
}

QARN_CLASS(IsBattleMemberStep, GroupMemberCheckStep) {}

QARN_CLASS(IsBattleReserveStep, GroupMemberCheckStep) {}

QARN_CLASS(IsHiddenMemberStep, GroupMemberCheckStep) {}

QARN_CLASS(IsLockedBattleMemberStep, GroupMemberCheckStep) {}

QARN_CLASS(IsMemberStep, GroupMemberCheckStep) {
    QARN_STORED(isActive);
}

QARN_CLASS(JoinActiveGroupStep, GroupMemberStep) {
    QARN_STORED(showNotification, showConsole, useCombatantGroup, groupID, otherGroup, useInactive, learnAbilities,
                useStartInventory, useStartEquipment, useInitEvent, level, classLevel);
}

QARN_CLASS(JoinBattleStep, GroupMemberStep) {}

QARN_CLASS(JoinBattleGroupStep, JoinBattleStep) {}

QARN_CLASS(JoinBattleReserveStep, JoinBattleStep) {}

QARN_CLASS(LeaveActiveGroupStep, GroupMemberStep) {
    QARN_STORED(delete_, destroyModel, showNotification, showConsole);
}

QARN_CLASS(LeaveBattleGroupStep, GroupMemberStep) {
    QARN_STORED(destroyModel);
}

QARN_CLASS(LeaveBattleReserveStep, GroupMemberStep) {
    QARN_STORED(destroyModel);
}

QARN_CLASS(LockBattleMemberStep, GroupMemberStep) {
    QARN_STORED(doLock);
}

QARN_CLASS(SetLockedFieldLeaderStep, GroupMemberStep) {
    QARN_STORED(reset);
}

QARN_CLASS(SpawnGroupMembersStep, InstantStep) {
    QARN_STORED(groupSelection, battleGroup, respawnCreated);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

namespace {

/// The older keys of the member selection: "id2" was the actor, "id" the combatant.
void UpgradeGroupMemberSelection(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& combatant) {
    UpgradeActorID(data, usedObject, "id2");
    data->Get("id", combatant);
}

/// A fixed level under `flag` and `key`, as older data stored it.
void UpgradeFixedLevel(Ref<DataObject> data, std::string_view flag, std::string_view key,
                       Ref<LevelInitSettings>& level) {
    bool fixed = false;
    if (!data->Get(flag, fixed) || !fixed) {
        return;
    }
    int number = 1;
    data->Get(key, number);
    level = Make<LevelInitSettings>();
    level->type = CombatantLevelInitType::Random;
    level->minRandom = number;
    level->maxRandom = number;
}

}  // namespace

void GroupMemberStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeGroupMemberSelection(data, usedObject, combatant);
}

void GroupMemberCheckStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeGroupMemberSelection(data, usedObject, combatant);
}

void CheckGroupSizeStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "value");
}

void JoinActiveGroupStep::SetData(Ref<DataObject> data) {
    GroupMemberStep::SetData(data);
    UpgradeFixedLevel(data, "setLevel", "level", level);
    UpgradeFixedLevel(data, "setCLevel", "cLevel", classLevel);
}

void JoinBattleReserveStep::SetData(Ref<DataObject> data) {
    // Older data of this step named the combatant only.
    InstantStep::SetData(data);
    data->Get("id", combatant);
}

void SetLockedFieldLeaderStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    data->Get("id", combatant);
}

}  // namespace QarnFramework::Events::Steps
