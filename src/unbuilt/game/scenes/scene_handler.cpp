#include "framework/game/scenes/scene_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SceneHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SceneHandler.LoadGame");
}

auto QarnFramework::SceneHandler::SaveGame() -> decltype(std::declval<QarnFramework::SceneHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().SaveGame())>("SceneHandler.SaveGame");
}
