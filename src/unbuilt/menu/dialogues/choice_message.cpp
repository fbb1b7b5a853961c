#include "framework/menu/dialogues/choice_message.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ChoiceMessage::GetMessage(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a3,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a4) const
    -> decltype(std::declval<const QarnFramework::ChoiceMessage&>().GetMessage(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ChoiceMessage&>().GetMessage(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ChoiceMessage.GetMessage");
}
