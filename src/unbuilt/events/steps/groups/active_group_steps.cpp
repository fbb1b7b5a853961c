#include "framework/events/steps/groups/active_group_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::CheckGroupSizeStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckGroupSizeStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckGroupSizeStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckGroupSizeStep.Holds");
}

auto QarnFramework::Events::Steps::DestroyGroupMembersStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DestroyGroupMembersStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DestroyGroupMembersStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("DestroyGroupMembersStep.Apply");
}

auto QarnFramework::Events::Steps::GroupMemberCheckStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::GroupMemberCheckStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::GroupMemberCheckStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("GroupMemberCheckStep.Holds");
}

auto QarnFramework::Events::Steps::HideMemberStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HideMemberStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HideMemberStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("HideMemberStep.Apply");
}

auto QarnFramework::Events::Steps::IsBattleMemberStep::Passes(Foundation::Ref<QarnFramework::Group> a0,
                                                              Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsBattleMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsBattleMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("IsBattleMemberStep.Passes");
}

auto QarnFramework::Events::Steps::IsBattleReserveStep::Passes(Foundation::Ref<QarnFramework::Group> a0,
                                                               Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsBattleReserveStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsBattleReserveStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("IsBattleReserveStep.Passes");
}

auto QarnFramework::Events::Steps::IsHiddenMemberStep::Passes(Foundation::Ref<QarnFramework::Group> a0,
                                                              Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsHiddenMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsHiddenMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("IsHiddenMemberStep.Passes");
}

auto QarnFramework::Events::Steps::IsLockedBattleMemberStep::Passes(Foundation::Ref<QarnFramework::Group> a0,
                                                                    Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsLockedBattleMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsLockedBattleMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("IsLockedBattleMemberStep.Passes");
}

auto QarnFramework::Events::Steps::IsMemberStep::Passes(Foundation::Ref<QarnFramework::Group> a0,
                                                        Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsMemberStep&>().Passes(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("IsMemberStep.Passes");
}

auto QarnFramework::Events::Steps::JoinActiveGroupStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::JoinActiveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::JoinActiveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("JoinActiveGroupStep.Apply");
}

auto QarnFramework::Events::Steps::JoinBattleGroupStep::Join(Foundation::Ref<QarnFramework::Group> a0,
                                                             Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::JoinBattleGroupStep&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::JoinBattleGroupStep&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("JoinBattleGroupStep.Join");
}

auto QarnFramework::Events::Steps::JoinBattleReserveStep::Join(Foundation::Ref<QarnFramework::Group> a0,
                                                               Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::JoinBattleReserveStep&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::JoinBattleReserveStep&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("JoinBattleReserveStep.Join");
}

auto QarnFramework::Events::Steps::JoinBattleStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::JoinBattleStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::JoinBattleStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("JoinBattleStep.Apply");
}

auto QarnFramework::Events::Steps::LeaveActiveGroupStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LeaveActiveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LeaveActiveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LeaveActiveGroupStep.Apply");
}

auto QarnFramework::Events::Steps::LeaveBattleGroupStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LeaveBattleGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LeaveBattleGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LeaveBattleGroupStep.Apply");
}

auto QarnFramework::Events::Steps::LeaveBattleReserveStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LeaveBattleReserveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LeaveBattleReserveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LeaveBattleReserveStep.Apply");
}

auto QarnFramework::Events::Steps::LockBattleMemberStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LockBattleMemberStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LockBattleMemberStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LockBattleMemberStep.Apply");
}

auto QarnFramework::Events::Steps::SetLockedFieldLeaderStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetLockedFieldLeaderStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetLockedFieldLeaderStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetLockedFieldLeaderStep.Apply");
}

auto QarnFramework::Events::Steps::SpawnGroupMembersStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SpawnGroupMembersStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SpawnGroupMembersStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SpawnGroupMembersStep.Apply");
}
