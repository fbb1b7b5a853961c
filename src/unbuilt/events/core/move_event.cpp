/*
 * MoveEvent's methods mirror a good part of GameEvent's by name, but are separate definitions that
 * forward to Unbuilt::Result under "MoveEvent." labels. Each passes only its return type and
 * label, leaving its arguments unread. They neither fall back on GameEvent's versions nor call one
 * another, so a change to one class's method has no effect on its namesake in the other.
 */
#include "framework/events/core/move_event.h"

#include "unbuilt/unbuilt.h"

// The type query names MoveEvent itself, so the return type follows this class's declaration and
// not that of the GameEvent method with the same name.
auto QarnFramework::MoveEvent::EndEvent() -> decltype(std::declval<QarnFramework::MoveEvent&>().EndEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().EndEvent())>("MoveEvent.EndEvent");
}

// Any int is accepted without a check, and the value does not show in the label, so calls for
// different indexes look the same to Result.
auto QarnFramework::MoveEvent::GetActorCombatant(int a0)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().GetActorCombatant(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().GetActorCombatant(std::declval<int>()))>(
        "MoveEvent.GetActorCombatant");
}

auto QarnFramework::MoveEvent::GetActorName(int a0)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().GetActorName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().GetActorName(std::declval<int>()))>(
        "MoveEvent.GetActorName");
}

auto QarnFramework::MoveEvent::GetActorObject(int a0)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().GetActorObject(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().GetActorObject(std::declval<int>()))>(
        "MoveEvent.GetActorObject");
}

// a0 and a1 have the same type, so the compiler will not notice if a caller swaps them.
auto QarnFramework::MoveEvent::GetActorPortrait(int a0, int a1)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().GetActorPortrait(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().GetActorPortrait(
        std::declval<int>(), std::declval<int>()))>("MoveEvent.GetActorPortrait");
}

auto QarnFramework::MoveEvent::GetActorShortName(int a0)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().GetActorShortName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().GetActorShortName(std::declval<int>()))>(
        "MoveEvent.GetActorShortName");
}

auto QarnFramework::MoveEvent::GetWaypoint(int a0)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().GetWaypoint(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().GetWaypoint(std::declval<int>()))>(
        "MoveEvent.GetWaypoint");
}

// std::__cxx11::basic_string<char, ...> is what libstdc++ calls std::string under its newer ABI,
// so this spelling ties the definition to that library and ABI setting. The reference in
// std::declval must stay, as the parameter accepts only a modifiable lvalue. The caller's text is
// not altered by this body.
auto QarnFramework::MoveEvent::ReplaceActorTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0, int a1)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().ReplaceActorTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().ReplaceActorTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<int>()))>("MoveEvent.ReplaceActorTextCodes");
}

// Has just the two-argument form here, so the label "MoveEvent.StartEvent" stands for one
// definition, unlike its GameEvent counterpart.
auto QarnFramework::MoveEvent::StartEvent(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                          Foundation::Ref<Foundation::Managed> a1)
    -> decltype(std::declval<QarnFramework::MoveEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("MoveEvent.StartEvent");
}
