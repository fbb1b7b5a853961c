/*
 * Gives BattleMenuItem its constructor, a SetData that defers to BaseData, and an editor setup
 * call answered by Unbuilt::Result.
 */
#include "framework/battle/menu/battle_menu_item.h"

#include "unbuilt/unbuilt.h"

QarnFramework::BattleMenuItem::BattleMenuItem() {}

// The long string type is what std::string means under libstdc++'s __cxx11 ABI, so this spelling
// ties the definition to that library.
auto QarnFramework::BattleMenuItem::EditorAutoSetup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BattleMenuItem&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleMenuItem&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BattleMenuItem.EditorAutoSetup");
}

auto QarnFramework::BattleMenuItem::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleMenuItem&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier calls the base version directly; a bare SetData(a0) would call this
    // method again without end.
    BaseData::SetData(a0);
}
