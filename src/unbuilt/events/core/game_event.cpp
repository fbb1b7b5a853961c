/*
 * Every method of GameEvent defined here hands its whole job to a single Unbuilt::Result call.
 * That call gets two things: the method's own return type as template argument and a
 * "GameEvent.<method>" text label. No body reads a parameter, touches a member or calls a sibling,
 * so control goes straight from the caller into Result, and whatever Result yields is what the
 * caller gets. No state is shared between the methods and no order of calls is imposed at this
 * level.
 */
#include "framework/events/core/game_event.h"

#include "unbuilt/unbuilt.h"

// The trailing decltype asks the compiler what a call to this very method yields, so the
// definition takes its return type from the declaration in the class. The inner call is an
// unevaluated operand: it never runs, cannot recurse, and lets std::declval stand in for an object
// that is never built. A new return type in the class carries through by itself, while a changed
// parameter list has to be edited here as well.
auto QarnFramework::GameEvent::ClearPreviousRuns()
    -> decltype(std::declval<QarnFramework::GameEvent&>().ClearPreviousRuns()) {
    // Returning the call directly also suits a void method, because a void function may return an
    // expression of type void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().ClearPreviousRuns())>(
        "GameEvent.ClearPreviousRuns");
}

auto QarnFramework::GameEvent::EndEvent() -> decltype(std::declval<QarnFramework::GameEvent&>().EndEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().EndEvent())>("GameEvent.EndEvent");
}

// The index is neither range-checked nor passed on: GetActorCombatant(-1) and GetActorCombatant(3)
// both end in the same Result call with the same label.
auto QarnFramework::GameEvent::GetActorCombatant(int a0)
    -> decltype(std::declval<QarnFramework::GameEvent&>().GetActorCombatant(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetActorCombatant(std::declval<int>()))>(
        "GameEvent.GetActorCombatant");
}

auto QarnFramework::GameEvent::GetActorName(int a0)
    -> decltype(std::declval<QarnFramework::GameEvent&>().GetActorName(std::declval<int>())) {
    // The compiler does not compare the label with the method name, so after a rename the code
    // still builds with the old text and the string must be changed by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetActorName(std::declval<int>()))>(
        "GameEvent.GetActorName");
}

auto QarnFramework::GameEvent::GetActorObject(int a0)
    -> decltype(std::declval<QarnFramework::GameEvent&>().GetActorObject(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetActorObject(std::declval<int>()))>(
        "GameEvent.GetActorObject");
}

// Both ints have to appear in the decltype call too, since overload resolution there works on the
// full argument list, exactly as for a real caller.
auto QarnFramework::GameEvent::GetActorPortrait(int a0, int a1)
    -> decltype(std::declval<QarnFramework::GameEvent&>().GetActorPortrait(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetActorPortrait(
        std::declval<int>(), std::declval<int>()))>("GameEvent.GetActorPortrait");
}

auto QarnFramework::GameEvent::GetActorShortName(int a0)
    -> decltype(std::declval<QarnFramework::GameEvent&>().GetActorShortName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetActorShortName(std::declval<int>()))>(
        "GameEvent.GetActorShortName");
}

auto QarnFramework::GameEvent::GetCamera() -> decltype(std::declval<QarnFramework::GameEvent&>().GetCamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetCamera())>("GameEvent.GetCamera");
}

auto QarnFramework::GameEvent::GetWaypoint(int a0)
    -> decltype(std::declval<QarnFramework::GameEvent&>().GetWaypoint(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().GetWaypoint(std::declval<int>()))>(
        "GameEvent.GetWaypoint");
}

// The string comes in by non-const reference, so the type query uses std::declval with the & kept.
// Without it std::declval would give an rvalue, which cannot bind to this parameter, and the
// expression would not compile. The body does not write through a0, nor does it hand the string to
// Result.
auto QarnFramework::GameEvent::ReplaceActorTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0, int a1)
    -> decltype(std::declval<QarnFramework::GameEvent&>().ReplaceActorTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().ReplaceActorTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<int>()))>("GameEvent.ReplaceActorTextCodes");
}

// The two StartEvent overloads are told apart inside decltype by argument count: two Ref values
// select this one, three select the next. Each therefore picks up its own declared return type,
// even if the two were to differ.
auto QarnFramework::GameEvent::StartEvent(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                          Foundation::Ref<Foundation::Managed> a1)
    -> decltype(std::declval<QarnFramework::GameEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("GameEvent.StartEvent");
}

auto QarnFramework::GameEvent::StartEvent(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                          Foundation::Ref<Foundation::Managed> a1,
                                          Foundation::Ref<Foundation::Managed> a2)
    -> decltype(std::declval<QarnFramework::GameEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>())) {
    // This label is identical to that of the two-argument overload, so the text alone does not
    // reveal which of them was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>()))>(
        "GameEvent.StartEvent");
}

auto QarnFramework::GameEvent::StartEventSetup()
    -> decltype(std::declval<QarnFramework::GameEvent&>().StartEventSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().StartEventSetup())>(
        "GameEvent.StartEventSetup");
}

// The flag has no influence on the path taken here; true and false lead to the same call.
auto QarnFramework::GameEvent::StopEvent(bool a0)
    -> decltype(std::declval<QarnFramework::GameEvent&>().StopEvent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEvent&>().StopEvent(std::declval<bool>()))>(
        "GameEvent.StopEvent");
}
