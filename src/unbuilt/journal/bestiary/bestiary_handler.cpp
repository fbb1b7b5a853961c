#include "framework/journal/bestiary/bestiary_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::BestiaryHandler::BestiaryHandler() {}

auto QarnFramework::BestiaryHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BestiaryHandler.LoadGame");
}

auto QarnFramework::BestiaryHandler::SaveGame()
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().SaveGame())>(
        "BestiaryHandler.SaveGame");
}
