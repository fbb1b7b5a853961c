#include "framework/game/state/game_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GameHandler.LoadGame");
}

auto QarnFramework::GameHandler::SaveGame() -> decltype(std::declval<QarnFramework::GameHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().SaveGame())>("GameHandler.SaveGame");
}

auto QarnFramework::GameHandler::ActiveGroup() -> decltype(std::declval<QarnFramework::GameHandler&>().ActiveGroup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().ActiveGroup())>(
        "GameHandler.ActiveGroup");
}

auto QarnFramework::GameHandler::DeltaBattleTime()
    -> decltype(std::declval<QarnFramework::GameHandler&>().DeltaBattleTime()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().DeltaBattleTime())>(
        "GameHandler.DeltaBattleTime");
}

auto QarnFramework::GameHandler::DeltaTime() -> decltype(std::declval<QarnFramework::GameHandler&>().DeltaTime()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().DeltaTime())>("GameHandler.DeltaTime");
}

auto QarnFramework::GameHandler::GetExchangeRate(int a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().GetExchangeRate(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().GetExchangeRate(std::declval<int>()))>(
        "GameHandler.GetExchangeRate");
}

auto QarnFramework::GameHandler::GetPlayer() -> decltype(std::declval<QarnFramework::GameHandler&>().GetPlayer()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().GetPlayer())>("GameHandler.GetPlayer");
}

auto QarnFramework::GameHandler::GetTimeString(float a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().GetTimeString(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().GetTimeString(std::declval<float>()))>(
        "GameHandler.GetTimeString");
}
