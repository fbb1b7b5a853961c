#include "framework/game/state/player_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PlayerHandler::Init() -> decltype(std::declval<QarnFramework::PlayerHandler&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().Init())>("PlayerHandler.Init");
}

auto QarnFramework::PlayerHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("PlayerHandler.LoadGame");
}

auto QarnFramework::PlayerHandler::SaveGame() -> decltype(std::declval<QarnFramework::PlayerHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().SaveGame())>(
        "PlayerHandler.SaveGame");
}
