#include "framework/journal/research/research_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ResearchHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ResearchHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ResearchHandler.LoadGame");
}

auto QarnFramework::ResearchHandler::SaveGame()
    -> decltype(std::declval<QarnFramework::ResearchHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchHandler&>().SaveGame())>(
        "ResearchHandler.SaveGame");
}

QarnFramework::ResearchHandler::ResearchHandler(Foundation::Ref<QarnFramework::Combatant> a0) {}

auto QarnFramework::ResearchHandler::Tick(float a0)
    -> decltype(std::declval<QarnFramework::ResearchHandler&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchHandler&>().Tick(std::declval<float>()))>(
        "ResearchHandler.Tick");
}
