/*
 * Defines four lookup helpers, each of which hands a fixed "Class.Method" label to Unbuilt::Result
 * and returns what comes back. Return types are read from the class declaration through decltype,
 * so the header stays the one place that sets them. No body reads its arguments, calls another
 * helper or keeps state, so the order of calls does not matter here.
 */
#include "framework/core/helpers/component_helper.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is never run, so naming the function in its own return type causes no
// recursion and needs no ComponentHelper object.
auto QarnFramework::ComponentHelper::GetCombatant(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().GetCombatant(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().GetCombatant(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ComponentHelper.GetCombatant");
}

// The list arrives by const reference and is not walked, so an empty list takes the same path as a
// full one.
auto QarnFramework::ComponentHelper::GetFirstCombatant(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstCombatant(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstCombatant(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>()))>(
        "ComponentHelper.GetFirstCombatant");
}

auto QarnFramework::ComponentHelper::GetFirstContent(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstContent(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstContent(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>()))>(
        "ComponentHelper.GetFirstContent");
}

// The string type is spelled with libstdc++'s __cxx11 namespace, which ties this definition to
// that library's newer string ABI.
auto QarnFramework::ComponentHelper::Get(
    Foundation::Ref<Engine::WorldObject> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().Get(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().Get(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ComponentHelper.Get");
}
