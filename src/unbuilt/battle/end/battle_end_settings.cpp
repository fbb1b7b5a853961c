/*
 * Passes battle end settings data down to the base class, and routes the dialogue auto setup and
 * the gains collection to Unbuilt::Result under the return types of their declarations. No state
 * is kept between calls in these bodies, and none of them calls another.
 */
#include "framework/battle/end/battle_end_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleEndSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleEndSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // This is a plain statement with nothing returned, which fits a void SetData; a declaration
    // with a value would let control run off the end.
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

// An empty user-provided constructor does not zero anything first: a plain number, bool or raw
// pointer member without an initialiser in the class starts with an indeterminate value, even
// after LootDialogueSettings().
QarnFramework::LootDialogueSettings::LootDialogueSettings() {}

// Eleven positional values with bool, float and int mixed convert into each other silently.
// Swapping the last two, say true for a9 and 5 for a10, compiles and arrives as 1 and true.
auto QarnFramework::BattleEndSettings::CollectGains(
    bool a0, bool a1, bool a2, float a3, bool a4, bool a5, bool a6,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a7,
    Foundation::Ref<QarnFramework::BaseEvent> a8, int a9, bool a10)
    -> decltype(std::declval<QarnFramework::BattleEndSettings&>().CollectGains(
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEndSettings&>().CollectGains(
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>(), std::declval<bool>()))>(
        "BattleEndSettings.CollectGains");
}
