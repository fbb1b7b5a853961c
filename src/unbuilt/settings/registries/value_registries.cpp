/*
 * Answers the creation of color entries, default or named, with a warning and a neutral value,
 * leaving the registry's contents as they are.
 */
#include "framework/settings/registries/value_registries.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ColorsSettings::AddDefaultEntries()
    -> decltype(std::declval<QarnFramework::ColorsSettings&>().AddDefaultEntries()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ColorsSettings&>().AddDefaultEntries())>(
        "ColorsSettings.AddDefaultEntries");
}

// a0 is not compared with existing names, so a duplicate or empty name takes the same path as a
// new one. `AddDefaultEntries` does not come through here.
auto QarnFramework::ColorsSettings::NewEntry(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::ColorsSettings&>().NewEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ColorsSettings&>().NewEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ColorsSettings.NewEntry");
}
