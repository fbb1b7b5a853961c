/*
 * Handles GameStatistic's saving, item counting, text and reset calls by returning through
 * Unbuilt::Result. The methods are independent of one another and modify no counters in these
 * bodies.
 */
#include "framework/game/state/game_statistic.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameStatistic::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GameStatistic.LoadGame");
}

auto QarnFramework::GameStatistic::SaveGame() -> decltype(std::declval<QarnFramework::GameStatistic&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameStatistic&>().SaveGame())>(
        "GameStatistic.SaveGame");
}

// The first two parameters are both int, so exchanging them compiles silently; only the third, an
// ItemDropType, is distinguished by type.
auto QarnFramework::GameStatistic::ItemGained(int a0, int a1, QarnFramework::ItemDropType a2)
    -> decltype(std::declval<QarnFramework::GameStatistic&>().ItemGained(std::declval<int>(), std::declval<int>(),
                                                                         std::declval<QarnFramework::ItemDropType>())) {
    // The operands repeat the parameter list in order, so adding a parameter means updating this
    // expression as well as the trailing return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameStatistic&>().ItemGained(
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ItemDropType>()))>(
        "GameStatistic.ItemGained");
}

// Takes a modifiable string by reference, so a const string, a literal or a temporary cannot be
// passed.
auto QarnFramework::GameStatistic::GetStatisticText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::GameStatistic&>().GetStatisticText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameStatistic&>().GetStatisticText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "GameStatistic.GetStatisticText");
}

// LoadGame does not call this, so loading does not imply a prior reset through Clear.
auto QarnFramework::GameStatistic::Clear() -> decltype(std::declval<QarnFramework::GameStatistic&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameStatistic&>().Clear())>("GameStatistic.Clear");
}
