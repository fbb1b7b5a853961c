/*
 * Answers the entry and text lookups of the language settings with a warning and a neutral value
 * instead of looking anything up. The index, name or data passed in is not read, so no range check
 * takes place and an invalid index behaves like a valid one. The methods work alone: none calls
 * another, and no state passes between them. What a caller receives depends just on the declared
 * return type, which `decltype` takes from the header.
 */
#include "framework/settings/language_registry.h"

#include "unbuilt/unbuilt.h"

// Nothing is duplicated and no entry is added, so a caller can't count on a new index existing
// afterwards.
auto QarnFramework::BaseLanguageSettings::CopyEntry(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().CopyEntry(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().CopyEntry(
        std::declval<int>()))>("BaseLanguageSettings.CopyEntry");
}

// a0 is not dereferenced, so an empty reference gives the same result as one that points to data.
auto QarnFramework::BaseLanguageSettings::EntryName(Foundation::Ref<QarnFramework::BaseData> a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().EntryName(
        std::declval<Foundation::Ref<QarnFramework::BaseData>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().EntryName(
        std::declval<Foundation::Ref<QarnFramework::BaseData>>()))>("BaseLanguageSettings.EntryName");
}

// If the header declares an lvalue reference, the result is a static object that `Neutral` shares
// between the functions with that same return type. A write through it would then show up in their
// results too.
auto QarnFramework::BaseLanguageSettings::GetContent(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetContent(
        std::declval<int>()))>("BaseLanguageSettings.GetContent");
}

auto QarnFramework::BaseLanguageSettings::GetContentInformation(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetContentInformation(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetContentInformation(
        std::declval<int>()))>("BaseLanguageSettings.GetContentInformation");
}

auto QarnFramework::BaseLanguageSettings::GetDescription(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetDescription(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetDescription(
        std::declval<int>()))>("BaseLanguageSettings.GetDescription");
}

auto QarnFramework::BaseLanguageSettings::GetIcon(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetIcon(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetIcon(std::declval<int>()))>(
        "BaseLanguageSettings.GetIcon");
}

// GetShortName(3) and GetShortName(-1) take the same path: warn with
// "BaseLanguageSettings.GetShortName", then return the neutral value.
auto QarnFramework::BaseLanguageSettings::GetShortName(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetShortName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetShortName(
        std::declval<int>()))>("BaseLanguageSettings.GetShortName");
}

auto QarnFramework::BaseLanguageSettings::GetTypeContentInformation(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetTypeContentInformation(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().GetTypeContentInformation(
        std::declval<int>()))>("BaseLanguageSettings.GetTypeContentInformation");
}

// The text in a0 is neither stored nor copied here, so its lifetime matters for the call alone.
auto QarnFramework::BaseLanguageSettings::NewEntry(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().NewEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().NewEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BaseLanguageSettings.NewEntry");
}

auto QarnFramework::BaseLanguageSettings::NotFound(int a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageSettings&>().NotFound(std::declval<int>())) {
    // The name passed on is plain text and does not follow a rename of the class or method; change
    // both together.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageSettings&>().NotFound(
        std::declval<int>()))>("BaseLanguageSettings.NotFound");
}
