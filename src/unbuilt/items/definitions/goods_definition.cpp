/*
 * SetData goes on to BaseLanguageData::SetData, while the two getters of GoodsDefinition take
 * their results from Unbuilt::Result.
 */
#include "framework/items/definitions/goods_definition.h"

#include "unbuilt/unbuilt.h"
auto QarnFramework::GoodsDefinition::GetTypeContent()
    -> decltype(std::declval<QarnFramework::GoodsDefinition&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsDefinition&>().GetTypeContent())>(
        "GoodsDefinition.GetTypeContent");
}

auto QarnFramework::GoodsDefinition::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GoodsDefinition&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualifier pins the call to the version in BaseLanguageData; without it control would
    // come straight back here.
    BaseLanguageData::SetData(a0);
}

// The string type is spelled with the inner namespace of libstdc++, which ties this definition to
// that library and its C++11 string ABI. It has to match the header's std::string under the same
// build settings.
auto QarnFramework::GoodsDefinition::GetCustomEvent(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::GoodsDefinition&>().GetCustomEvent(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsDefinition&>().GetCustomEvent(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "GoodsDefinition.GetCustomEvent");
}
