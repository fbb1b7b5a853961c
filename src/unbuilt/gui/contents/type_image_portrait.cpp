/*
 * Defines two TypeImagePortrait methods, a lookup by int over a list of portraits and a data
 * upgrade taking two strings, both returning the outcome of Unbuilt::Result. They share no state
 * and can be called in either order.
 */
#include "framework/gui/contents/type_image_portrait.h"

#include "unbuilt/unbuilt.h"

// The candidates come in through a1 instead of being read from the object. The list is const and
// passed by reference, so it is neither copied nor changed, and an empty list or an unmatched a0
// gets no separate branch here.
auto QarnFramework::TypeImagePortrait::GetPortrait(
    int a0, Foundation::List<Foundation::Ref<QarnFramework::TypeImagePortrait>> const& a1)
    -> decltype(std::declval<QarnFramework::TypeImagePortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::TypeImagePortrait>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeImagePortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::TypeImagePortrait>> const&>()))>(
        "TypeImagePortrait.GetPortrait");
}

// a1 and a2 have the same type, so the compiler accepts them in either order; callers must take
// care not to swap them.
auto QarnFramework::TypeImagePortrait::UpgradeData(
    Foundation::Ref<QarnFramework::DataObject> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::TypeImagePortrait&>().UpgradeData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // Inside decltype the strings are given as const references to match the parameters. No string
    // is built for this, since the operand is only examined for its type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeImagePortrait&>().UpgradeData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "TypeImagePortrait.UpgradeData");
}
