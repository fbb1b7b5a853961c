/*
 * Supplies the BaseBattleEvent lookups for actors and the camera, plus a text replacement that
 * works on the caller's string. The bodies go directly to Unbuilt::Result with a label and the
 * header's return type, without reading their arguments or sharing state. BattleEvent has a
 * GetActorObject of its own, with its own label.
 */
#include "framework/battle/actions/base_battle_event.h"

#include "unbuilt/unbuilt.h"

// The actor is chosen by a plain int. No range check is made here, so a negative or oversized
// index goes the same way as a valid one.
auto QarnFramework::BaseBattleEvent::GetActorName(int a0)
    -> decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorName(std::declval<int>()))>(
        "BaseBattleEvent.GetActorName");
}

auto QarnFramework::BaseBattleEvent::GetActorObject(int a0)
    -> decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorObject(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorObject(
        std::declval<int>()))>("BaseBattleEvent.GetActorObject");
}

// Two ints side by side mean that GetActorPortrait(2, 0) and GetActorPortrait(0, 2) both compile;
// the order is the caller's responsibility.
auto QarnFramework::BaseBattleEvent::GetActorPortrait(int a0, int a1)
    -> decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorPortrait(std::declval<int>(),
                                                                                 std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorPortrait(
        std::declval<int>(), std::declval<int>()))>("BaseBattleEvent.GetActorPortrait");
}

auto QarnFramework::BaseBattleEvent::GetActorShortName(int a0)
    -> decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorShortName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetActorShortName(
        std::declval<int>()))>("BaseBattleEvent.GetActorShortName");
}

auto QarnFramework::BaseBattleEvent::GetCamera()
    -> decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetCamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleEvent&>().GetCamera())>(
        "BaseBattleEvent.GetCamera");
}

// The string is a non-const reference, so callers must pass a modifiable std::string and not a
// temporary or a literal. The spelled-out std::__cxx11::basic_string is libstdc++'s name for
// std::string under its newer ABI, which ties this signature to that library setting.
auto QarnFramework::BaseBattleEvent::ReplaceActorTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0, int a1)
    -> decltype(std::declval<QarnFramework::BaseBattleEvent&>().ReplaceActorTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<int>())) {
    // The & inside declval is needed: without it the argument would be an rvalue, which cannot
    // bind to a non-const reference, and the probe would not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleEvent&>().ReplaceActorTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<int>()))>("BaseBattleEvent.ReplaceActorTextCodes");
}
