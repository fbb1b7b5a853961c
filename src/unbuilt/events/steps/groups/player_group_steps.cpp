#include "framework/events/steps/groups/player_group_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::ChangeActiveGroupStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeActiveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeActiveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeActiveGroupStep.Apply");
}

auto QarnFramework::Events::Steps::ChangeBattleSizeStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeBattleSizeStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeBattleSizeStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeBattleSizeStep.Apply");
}

auto QarnFramework::Events::Steps::ChangeGroupSizeLimitStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeGroupSizeLimitStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeGroupSizeLimitStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeGroupSizeLimitStep.Apply");
}

auto QarnFramework::Events::Steps::ChangeMaxBattleGroupStep::CurrentSize()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleGroupStep&>().CurrentSize()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleGroupStep&>()
                                        .CurrentSize())>("ChangeMaxBattleGroupStep.CurrentSize");
}

auto QarnFramework::Events::Steps::ChangeMaxBattleGroupStep::InitialSize()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleGroupStep&>().InitialSize()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleGroupStep&>()
                                        .InitialSize())>("ChangeMaxBattleGroupStep.InitialSize");
}

auto QarnFramework::Events::Steps::ChangeMaxBattleGroupStep::SetSize(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleGroupStep&>().SetSize(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleGroupStep&>().SetSize(
        std::declval<int>()))>("ChangeMaxBattleGroupStep.SetSize");
}

auto QarnFramework::Events::Steps::ChangeMaxBattleReserveStep::CurrentSize()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleReserveStep&>().CurrentSize()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleReserveStep&>()
                                        .CurrentSize())>("ChangeMaxBattleReserveStep.CurrentSize");
}

auto QarnFramework::Events::Steps::ChangeMaxBattleReserveStep::InitialSize()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleReserveStep&>().InitialSize()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleReserveStep&>()
                                        .InitialSize())>("ChangeMaxBattleReserveStep.InitialSize");
}

auto QarnFramework::Events::Steps::ChangeMaxBattleReserveStep::SetSize(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleReserveStep&>().SetSize(
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeMaxBattleReserveStep&>().SetSize(
        std::declval<int>()))>("ChangeMaxBattleReserveStep.SetSize");
}

auto QarnFramework::Events::Steps::CheckGroupSizeLimitStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckGroupSizeLimitStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckGroupSizeLimitStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckGroupSizeLimitStep.Holds");
}

auto QarnFramework::Events::Steps::CheckGroupStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckGroupStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckGroupStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckGroupStep.Holds");
}

auto QarnFramework::Events::Steps::CheckMaxBattleGroupStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckMaxBattleGroupStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckMaxBattleGroupStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckMaxBattleGroupStep.Holds");
}

auto QarnFramework::Events::Steps::CheckMaxBattleReserveStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckMaxBattleReserveStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckMaxBattleReserveStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckMaxBattleReserveStep.Holds");
}

auto QarnFramework::Events::Steps::CreateGroupStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CreateGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CreateGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CreateGroupStep.Apply");
}

auto QarnFramework::Events::Steps::RemoveGroupStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RemoveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RemoveGroupStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RemoveGroupStep.Apply");
}
