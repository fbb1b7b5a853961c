#include "framework/events/steps/game/scene_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::BlockSceneAutoRemoveStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BlockSceneAutoRemoveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BlockSceneAutoRemoveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("BlockSceneAutoRemoveStep.Apply");
}

auto QarnFramework::Events::Steps::ChangeSceneIDStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeSceneIDStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeSceneIDStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeSceneIDStep.Apply");
}

auto QarnFramework::Events::Steps::CheckSceneStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckSceneStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckSceneStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckSceneStep.Holds");
}

auto QarnFramework::Events::Steps::IsBattleFinishedStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsBattleFinishedStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsBattleFinishedStep&>().GetNextName(
        std::declval<int>()))>("IsBattleFinishedStep.GetNextName");
}

auto QarnFramework::Events::Steps::IsBattleFinishedStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsBattleFinishedStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsBattleFinishedStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("IsBattleFinishedStep.Holds");
}

auto QarnFramework::Events::Steps::IsItemCollectedStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsItemCollectedStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsItemCollectedStep&>().GetNextName(
        std::declval<int>()))>("IsItemCollectedStep.GetNextName");
}

auto QarnFramework::Events::Steps::IsItemCollectedStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsItemCollectedStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsItemCollectedStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("IsItemCollectedStep.Holds");
}

auto QarnFramework::Events::Steps::LoadSceneStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LoadSceneStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LoadSceneStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LoadSceneStep.Execute");
}

auto QarnFramework::Events::Steps::RemoveSceneDataStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RemoveSceneDataStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RemoveSceneDataStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RemoveSceneDataStep.Apply");
}

auto QarnFramework::Events::Steps::SetScenePositionStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetScenePositionStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetScenePositionStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetScenePositionStep.Apply");
}

auto QarnFramework::Events::Steps::StoreSceneStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StoreSceneStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StoreSceneStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("StoreSceneStep.Apply");
}
