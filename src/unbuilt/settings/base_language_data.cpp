/*
 * Supplies the bodies of BaseLanguageData's getters and of its name setter, each a single return
 * of Unbuilt::Result typed from the header declaration and given a "Class.Method" label. The
 * setter writes no field and the getters read none, so in these bodies a SetLanguageName call has
 * no link to a later GetName.
 */
#include "framework/settings/base_language_data.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseLanguageData::GetContent()
    -> decltype(std::declval<QarnFramework::BaseLanguageData&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageData&>().GetContent())>(
        "BaseLanguageData.GetContent");
}

auto QarnFramework::BaseLanguageData::GetDescription()
    -> decltype(std::declval<QarnFramework::BaseLanguageData&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageData&>().GetDescription())>(
        "BaseLanguageData.GetDescription");
}

auto QarnFramework::BaseLanguageData::GetIcon()
    -> decltype(std::declval<QarnFramework::BaseLanguageData&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageData&>().GetIcon())>(
        "BaseLanguageData.GetIcon");
}

auto QarnFramework::BaseLanguageData::GetName()
    -> decltype(std::declval<QarnFramework::BaseLanguageData&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageData&>().GetName())>(
        "BaseLanguageData.GetName");
}

// GetShortName neither falls back to GetName nor shortens its result; the two are obtained through
// separate calls with separate labels.
auto QarnFramework::BaseLanguageData::GetShortName()
    -> decltype(std::declval<QarnFramework::BaseLanguageData&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageData&>().GetShortName())>(
        "BaseLanguageData.GetShortName");
}

auto QarnFramework::BaseLanguageData::SetLanguageName(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BaseLanguageData&>().SetLanguageName(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // Keeping const& in the declval argument makes it an lvalue of the declared parameter type, so
    // the query matches the signature exactly and involves no string copy.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLanguageData&>().SetLanguageName(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BaseLanguageData.SetLanguageName");
}
