/*
 * Methods of four step classes are defined here: ConditionStep, ForkStep, InstantStep and
 * ObjectWalkStep. All of them forward to Unbuilt::Result with their return type and a
 * "<class>.<method>" label. The event given to a step is not used to choose or start a following
 * step in these bodies, and the walk methods do not call each other. Any sequence between
 * executing, continuing and finishing a step is thus up to the callers.
 */
#include "framework/events/kit/step_kinds.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Events::Steps::ConditionStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ConditionStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // The label leaves out the QarnFramework::Events::Steps namespace, so a class called
    // ConditionStep in another namespace would need different text to be distinguishable.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ConditionStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ConditionStep.Execute");
}

// The index is not compared with GetNextCount, and neither method consults the other, so an index
// outside the count is not stopped here.
auto QarnFramework::Events::Steps::ForkStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().GetNext(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().GetNext(
        std::declval<int>()))>("ForkStep.GetNext");
}

auto QarnFramework::Events::Steps::ForkStep::GetNextCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().GetNextCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().GetNextCount())>(
        "ForkStep.GetNextCount");
}

// Works independently of GetNext: asking for the name at an index does not first look up the entry
// at that index.
auto QarnFramework::Events::Steps::ForkStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().GetNextName(
        std::declval<int>()))>("ForkStep.GetNextName");
}

// Both parameters are ints, so mixing up their order at a call site compiles without complaint.
// The values are not stored by this body, and a later GetNext does not read anything set here.
auto QarnFramework::Events::Steps::ForkStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().SetNext(std::declval<int>(),
                                                                                std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ForkStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("ForkStep.SetNext");
}

// Same signature as ConditionStep::Execute, but the decltype goes through InstantStep, so the
// return type is resolved for this class on its own.
auto QarnFramework::Events::Steps::InstantStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::InstantStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::InstantStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("InstantStep.Execute");
}

// Does not check that Execute ran before it; this body keeps no record of the walk having begun.
auto QarnFramework::Events::Steps::ObjectWalkStep::Continue(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ObjectWalkStep.Continue");
}

// Neither PrepareWalk nor ClearWalk is called from here, so executing the step does not bring
// those along implicitly.
auto QarnFramework::Events::Steps::ObjectWalkStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ObjectWalkStep.Execute");
}

// FinishWalk and LeaveWalk are two separate entry points with the same parameter. They differ in
// this code only by their labels and by the declarations their return types come from.
auto QarnFramework::Events::Steps::ObjectWalkStep::FinishWalk(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().FinishWalk(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().FinishWalk(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ObjectWalkStep.FinishWalk");
}

auto QarnFramework::Events::Steps::ObjectWalkStep::LeaveWalk(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().LeaveWalk(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().LeaveWalk(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ObjectWalkStep.LeaveWalk");
}

// The one walk method here without an event parameter, so its std::declval call has an empty
// argument list. Adding a parameter means changing the definition and both decltype calls
// together.
auto QarnFramework::Events::Steps::ObjectWalkStep::ClearWalk()
    -> decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().ClearWalk()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().ClearWalk())>(
        "ObjectWalkStep.ClearWalk");
}

auto QarnFramework::Events::Steps::ObjectWalkStep::PrepareWalk(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().PrepareWalk(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // Result receives no event, only the type worked out from such a call; a0's reference is
    // released when the parameter is destroyed.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ObjectWalkStep&>().PrepareWalk(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ObjectWalkStep.PrepareWalk");
}
