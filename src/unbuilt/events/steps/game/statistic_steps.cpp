#include "framework/events/steps/game/statistic_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::CheckStatisticStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckStatisticStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckStatisticStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckStatisticStep.Holds");
}

auto QarnFramework::Events::Steps::ClearStatisticStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ClearStatisticStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ClearStatisticStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ClearStatisticStep.Apply");
}

auto QarnFramework::Events::Steps::CustomStatisticStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomStatisticStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomStatisticStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CustomStatisticStep.Apply");
}

auto QarnFramework::Events::Steps::StatisticToVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StatisticToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StatisticToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("StatisticToVariableStep.Apply");
}
