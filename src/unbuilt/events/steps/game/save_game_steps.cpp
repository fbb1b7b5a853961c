#include "framework/events/steps/game/save_game_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::AutoLoadGameStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::AutoLoadGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::AutoLoadGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("AutoLoadGameStep.Apply");
}

auto QarnFramework::Events::Steps::AutoSaveGameStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::AutoSaveGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::AutoSaveGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("AutoSaveGameStep.Apply");
}

auto QarnFramework::Events::Steps::CallSaveLoadMenuStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallSaveLoadMenuStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallSaveLoadMenuStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CallSaveLoadMenuStep.Execute");
}

auto QarnFramework::Events::Steps::CanContinueStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CanContinueStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CanContinueStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CanContinueStep.Holds");
}

auto QarnFramework::Events::Steps::CheckAutoSlotStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckAutoSlotStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckAutoSlotStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckAutoSlotStep.Holds");
}

auto QarnFramework::Events::Steps::ContinueStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ContinueStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ContinueStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ContinueStep.Apply");
}

auto QarnFramework::Events::Steps::DeleteAutoSaveStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DeleteAutoSaveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DeleteAutoSaveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("DeleteAutoSaveStep.Apply");
}

auto QarnFramework::Events::Steps::DeleteSaveGameStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DeleteSaveGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DeleteSaveGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("DeleteSaveGameStep.Apply");
}

auto QarnFramework::Events::Steps::HasAutoSaveGameStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HasAutoSaveGameStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasAutoSaveGameStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("HasAutoSaveGameStep.Holds");
}
