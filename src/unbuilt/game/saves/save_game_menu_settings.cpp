/*
 * Gives SaveGameMenuSettings its constructor and answers BlockAutoRemoveSceneData through
 * Unbuilt::Result; the text a0 is not added to any list here.
 */
#include "framework/game/saves/save_game_menu_settings.h"

#include "unbuilt/unbuilt.h"

// Runs after the member initializers and leaves every member as they made it.
QarnFramework::SaveGameMenuSettings::SaveGameMenuSettings() {}

auto QarnFramework::SaveGameMenuSettings::BlockAutoRemoveSceneData(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::SaveGameMenuSettings&>().BlockAutoRemoveSceneData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameMenuSettings&>().BlockAutoRemoveSceneData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SaveGameMenuSettings.BlockAutoRemoveSceneData");
}
