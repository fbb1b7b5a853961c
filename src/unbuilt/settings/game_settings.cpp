#include "framework/settings/game_settings.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::GameSettings, BaseSettings) {}

auto QarnFramework::GameSettings::EditorAutoSetup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::GameSettings&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameSettings&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "GameSettings.EditorAutoSetup");
}

auto QarnFramework::GameSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GameSettings.SetData");
}
