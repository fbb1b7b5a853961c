#include "framework/events/steps/selection/scene_selection_steps.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::SelectComponentStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectComponentStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectComponentStep&>().Info())>(
        "SelectComponentStep.Info");
}

auto QarnFramework::Events::Steps::SelectComponentStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectComponentStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectComponentStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectComponentStep.Select");
}

auto QarnFramework::Events::Steps::SelectComponentStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectComponentStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectComponentStep&>().SourceText())>(
        "SelectComponentStep.SourceText");
}

auto QarnFramework::Events::Steps::SelectGUIDStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectGUIDStep.Execute");
}

auto QarnFramework::Events::Steps::SelectGUIDStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().GetNodeDetails())>(
        "SelectGUIDStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::SelectGUIDStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().Info())>(
        "SelectGUIDStep.Info");
}

auto QarnFramework::Events::Steps::SelectIDStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectIDStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectIDStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectIDStep.Execute");
}

auto QarnFramework::Events::Steps::SelectIDStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectIDStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectIDStep&>().GetNodeDetails())>(
        "SelectIDStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::SelectIDStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectIDStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectIDStep&>().Info())>(
        "SelectIDStep.Info");
}

auto QarnFramework::Events::Steps::SelectQuestStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectQuestStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectQuestStep&>().Info())>(
        "SelectQuestStep.Info");
}

auto QarnFramework::Events::Steps::SelectQuestStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectQuestStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectQuestStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectQuestStep.Select");
}

auto QarnFramework::Events::Steps::SelectQuestStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectQuestStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectQuestStep&>().SourceText())>(
        "SelectQuestStep.SourceText");
}

auto QarnFramework::Events::Steps::SelectSelectedDataStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectSelectedDataStep.Execute");
}

auto QarnFramework::Events::Steps::SelectSelectedDataStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>()
                                        .GetNodeDetails())>("SelectSelectedDataStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::SelectSelectedDataStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>().Info())>(
        "SelectSelectedDataStep.Info");
}

auto QarnFramework::Events::Steps::SelectSelectedDataStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectSelectedDataStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseEventCheckStep::SetData(a0);
}

auto QarnFramework::Events::Steps::SelectWorldObjectStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectWorldObjectStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectWorldObjectStep&>().Info())>(
        "SelectWorldObjectStep.Info");
}

auto QarnFramework::Events::Steps::SelectWorldObjectStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectWorldObjectStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectWorldObjectStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectWorldObjectStep.Select");
}

auto QarnFramework::Events::Steps::SelectWorldObjectStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectWorldObjectStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectWorldObjectStep&>().SourceText())>(
        "SelectWorldObjectStep.SourceText");
}
