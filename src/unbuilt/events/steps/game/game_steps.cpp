#include "framework/events/steps/game/game_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::ChangeAreaStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeAreaStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeAreaStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeAreaStep.Apply");
}

auto QarnFramework::Events::Steps::CheckDifficultyStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckDifficultyStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckDifficultyStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckDifficultyStep.Holds");
}

auto QarnFramework::Events::Steps::CheckLanguageStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckLanguageStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckLanguageStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckLanguageStep.Holds");
}

auto QarnFramework::Events::Steps::ExitGameStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ExitGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ExitGameStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ExitGameStep.Apply");
}

auto QarnFramework::Events::Steps::GameOverStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::GameOverStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::GameOverStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("GameOverStep.Apply");
}

auto QarnFramework::Events::Steps::NewGameStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::NewGameStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::NewGameStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("NewGameStep.Execute");
}
