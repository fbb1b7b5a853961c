#include "framework/battle/display/battle_texts_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleTextsSettings::CommandText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().CommandText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().CommandText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BattleTextsSettings.CommandText");
}

auto QarnFramework::BattleTextsSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
