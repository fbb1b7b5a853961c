/*
 * Answers the methods of BaseEventCheckStep and BaseEventStep, each by one call to Unbuilt::Result
 * with the header's return type and a "Class.Method" label. Both classes define the four next-step
 * accessors, and neither version calls the other, so a change to one set must be repeated in the
 * other if both are to behave alike. No body touches a field, which leaves no order of calls to
 * respect between them.
 */
#include "framework/events/core/event_step.h"

#include "unbuilt/unbuilt.h"

// Indexes are not checked against GetNextCount: GetNext(0), GetNext(1) and GetNext(2) are all
// handled in the same way.
auto QarnFramework::Events::Steps::BaseEventCheckStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().GetNext(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().GetNext(
        std::declval<int>()))>("BaseEventCheckStep.GetNext");
}

// Takes its type from the declaration in BaseEventCheckStep. If that declaration were removed from
// the header, this definition would fail to compile and not fall back to the base version.
auto QarnFramework::Events::Steps::BaseEventCheckStep::GetNextCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().GetNextCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().GetNextCount())>(
        "BaseEventCheckStep.GetNextCount");
}

auto QarnFramework::Events::Steps::BaseEventCheckStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().GetNextName(
        std::declval<int>()))>("BaseEventCheckStep.GetNextName");
}

// The first and second int cannot be told apart by the compiler, so callers have to keep to the
// order in the header.
auto QarnFramework::Events::Steps::BaseEventCheckStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().SetNext(std::declval<int>(),
                                                                                          std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventCheckStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("BaseEventCheckStep.SetNext");
}

// Receives the event as a parameter, as Execute does in the steps. It does not call
// ExecuteNextStep on that event, so continuing is not triggered from this body.
auto QarnFramework::Events::Steps::BaseEventStep::Continue(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("BaseEventStep.Continue");
}

// Takes the event by value as a Ref and leaves it unchanged; it does not consult ExecuteOnStop.
auto QarnFramework::Events::Steps::BaseEventStep::EventStopped(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().EventStopped(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().EventStopped(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("BaseEventStep.EventStopped");
}

// Its return type is whatever the header states; nothing in this definition forces it to be bool.
auto QarnFramework::Events::Steps::BaseEventStep::ExecuteOnStop()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().ExecuteOnStop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().ExecuteOnStop())>(
        "BaseEventStep.ExecuteOnStop");
}

// Has the same signature as BaseEvent::GetNext and BaseEventCheckStep::GetNext, so the class part
// of the label is the only thing in the body that shows which one ran.
auto QarnFramework::Events::Steps::BaseEventStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNext(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNext(
        std::declval<int>()))>("BaseEventStep.GetNext");
}

auto QarnFramework::Events::Steps::BaseEventStep::GetNextCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNextCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNextCount())>(
        "BaseEventStep.GetNextCount");
}

auto QarnFramework::Events::Steps::BaseEventStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNextName(
        std::declval<int>()))>("BaseEventStep.GetNextName");
}

// Independent of GetNodeName and Info; none of the three builds its answer from another.
auto QarnFramework::Events::Steps::BaseEventStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNodeDetails())>(
        "BaseEventStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::BaseEventStep::GetNodeName()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNodeName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().GetNodeName())>(
        "BaseEventStep.GetNodeName");
}

auto QarnFramework::Events::Steps::BaseEventStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().Info())>(
        "BaseEventStep.Info");
}

// No Execute body in the steps asks this method first, so whoever runs a step has to make that
// test.
auto QarnFramework::Events::Steps::BaseEventStep::IsEnabled()
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().IsEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().IsEnabled())>(
        "BaseEventStep.IsEnabled");
}

// Keeps neither value, so calling it does not change what a later GetNext gives back.
auto QarnFramework::Events::Steps::BaseEventStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().SetNext(std::declval<int>(),
                                                                                     std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BaseEventStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("BaseEventStep.SetNext");
}
