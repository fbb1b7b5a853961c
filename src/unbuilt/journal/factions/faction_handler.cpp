/*
 * Passes the faction handler's save, load and relation queries to Unbuilt::Result under their own
 * names, and leaves construction to the Managed base.
 */
#include "framework/journal/factions/faction_handler.h"

#include "unbuilt/unbuilt.h"

// Null, empty and filled data all reach the call, as no condition is formed from a0.
auto QarnFramework::FactionHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FactionHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("FactionHandler.LoadGame");
}

// The Managed:: prefix selects the base step; without it this method would call itself.
auto QarnFramework::FactionHandler::OnConstructed()
    -> decltype(std::declval<QarnFramework::FactionHandler&>().OnConstructed()) {
    Managed::OnConstructed();
}

auto QarnFramework::FactionHandler::SaveGame() -> decltype(std::declval<QarnFramework::FactionHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionHandler&>().SaveGame())>(
        "FactionHandler.SaveGame");
}

// Both parameters are plain ints, so the compiler cannot catch a caller that swaps them.
auto QarnFramework::FactionHandler::IsEnemy(int a0, int a1)
    -> decltype(std::declval<QarnFramework::FactionHandler&>().IsEnemy(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionHandler&>().IsEnemy(
        std::declval<int>(), std::declval<int>()))>("FactionHandler.IsEnemy");
}

// IsEnemy, GetCurrentBenefit and GetSympathy take the same two ints. When one is copied to make
// another, the method name has to change in both decltypes as well as in the string, since a
// leftover name still compiles if the return types agree.
auto QarnFramework::FactionHandler::GetCurrentBenefit(int a0, int a1)
    -> decltype(std::declval<QarnFramework::FactionHandler&>().GetCurrentBenefit(std::declval<int>(),
                                                                                 std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionHandler&>().GetCurrentBenefit(
        std::declval<int>(), std::declval<int>()))>("FactionHandler.GetCurrentBenefit");
}

auto QarnFramework::FactionHandler::GetSympathy(int a0, int a1)
    -> decltype(std::declval<QarnFramework::FactionHandler&>().GetSympathy(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionHandler&>().GetSympathy(
        std::declval<int>(), std::declval<int>()))>("FactionHandler.GetSympathy");
}
