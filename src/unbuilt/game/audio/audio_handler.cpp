#include "framework/game/audio/audio_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AudioHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AudioHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AudioHandler.LoadGame");
}

auto QarnFramework::AudioHandler::SaveGame() -> decltype(std::declval<QarnFramework::AudioHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AudioHandler&>().SaveGame())>("AudioHandler.SaveGame");
}
