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

auto QarnFramework::ResearchHandler::CheckItemResearchCount(int a0, int a1,
                                                            Foundation::Ref<QarnFramework::ValueCheck> a2) const
    -> decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemResearchCount(
        std::declval<int>(), std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::ValueCheck>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemResearchCount(
        std::declval<int>(), std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::ValueCheck>>()))>(
        "ResearchHandler.CheckItemResearchCount");
}

auto QarnFramework::ResearchHandler::CheckItemState(int a0, int a1, QarnFramework::ResearchItemState a2) const
    -> decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemState(
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ResearchItemState>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckItemState(
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ResearchItemState>()))>(
        "ResearchHandler.CheckItemState");
}

auto QarnFramework::ResearchHandler::CheckTreeState(int a0, QarnFramework::ResearchTreeStateCheck a1) const
    -> decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckTreeState(
        std::declval<int>(), std::declval<QarnFramework::ResearchTreeStateCheck>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchHandler&>().CheckTreeState(
        std::declval<int>(), std::declval<QarnFramework::ResearchTreeStateCheck>()))>("ResearchHandler.CheckTreeState");
}
