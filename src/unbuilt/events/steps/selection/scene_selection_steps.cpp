/*
 * Implements two selection steps of one shape: Execute takes the event, while GetNodeDetails and
 * Info take nothing. All six methods return what Unbuilt::Result gives for their own return type
 * and label, and neither class calls the other. In contrast to the combatant selection steps, they
 * define Execute here and not Select.
 */
#include "framework/events/steps/selection/scene_selection_steps.h"

#include "unbuilt/unbuilt.h"

// No identifier is parsed or compared in this body, so there is no separate case for an ID that is
// malformed or matches nothing.
auto QarnFramework::Events::Steps::SelectGUIDStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectGUIDStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectGUIDStep.Execute");
}

// Does not build on Info, nor Info on it, so wording that should appear in both has to be kept
// alike by hand.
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

// Mirrors SelectGUIDStep::Execute with the class name changed in four places: the qualified name,
// the two decltype expressions and the label. A change of signature has to be made in both classes
// if they are to stay alike.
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
