/*
 * Answers the free function PerLanguage with what Unbuilt::Result gives for its return type and
 * name.
 */
#include "framework/values/text/per_language.h"

#include "unbuilt/unbuilt.h"

// The header must declare the function first, because the decltype looks up PerLanguage itself.
auto QarnFramework::PerLanguage(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(QarnFramework::PerLanguage(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(QarnFramework::PerLanguage(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "PerLanguage");
}
