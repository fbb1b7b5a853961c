#include "framework/battle/end/battle_end_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleEndSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleEndSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}

auto QarnFramework::LootDialogueSettings::EditorAutoSetup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::LootDialogueSettings&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LootDialogueSettings&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "LootDialogueSettings.EditorAutoSetup");
}

QarnFramework::LootDialogueSettings::LootDialogueSettings() {}
