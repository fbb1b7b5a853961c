#include "framework/journal/quests/quest_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QuestHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("QuestHandler.LoadGame");
}

QarnFramework::QuestHandler::QuestHandler() {}

auto QarnFramework::QuestHandler::ResetNavigationMarkers()
    -> decltype(std::declval<QarnFramework::QuestHandler&>().ResetNavigationMarkers()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().ResetNavigationMarkers())>(
        "QuestHandler.ResetNavigationMarkers");
}

auto QarnFramework::QuestHandler::SaveGame() -> decltype(std::declval<QarnFramework::QuestHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().SaveGame())>("QuestHandler.SaveGame");
}

auto QarnFramework::QuestHandler::HasEndedQuests() const
    -> decltype(std::declval<const QarnFramework::QuestHandler&>().HasEndedQuests()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestHandler&>().HasEndedQuests())>(
        "QuestHandler.HasEndedQuests");
}

auto QarnFramework::QuestHandler::HasNotEndedQuests() const
    -> decltype(std::declval<const QarnFramework::QuestHandler&>().HasNotEndedQuests()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestHandler&>().HasNotEndedQuests())>(
        "QuestHandler.HasNotEndedQuests");
}

auto QarnFramework::QuestHandler::Clear() -> decltype(std::declval<QarnFramework::QuestHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().Clear())>("QuestHandler.Clear");
}

auto QarnFramework::QuestHandler::RegisterAfterLoad(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::QuestHandler&>().RegisterAfterLoad(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().RegisterAfterLoad(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("QuestHandler.RegisterAfterLoad");
}

auto QarnFramework::QuestHandler::GetQuestIcon(int a0) const
    -> decltype(std::declval<const QarnFramework::QuestHandler&>().GetQuestIcon(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestHandler&>().GetQuestIcon(
        std::declval<int>()))>("QuestHandler.GetQuestIcon");
}

auto QarnFramework::QuestHandler::GetTaskIcon(int a0) const
    -> decltype(std::declval<const QarnFramework::QuestHandler&>().GetTaskIcon(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestHandler&>().GetTaskIcon(
        std::declval<int>()))>("QuestHandler.GetTaskIcon");
}

auto QarnFramework::QuestHandler::GetAvailableQuests(bool a0, int a1, bool a2) const
    -> decltype(std::declval<const QarnFramework::QuestHandler&>().GetAvailableQuests(std::declval<bool>(),
                                                                                      std::declval<int>(),
                                                                                      std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestHandler&>().GetAvailableQuests(
        std::declval<bool>(), std::declval<int>(), std::declval<bool>()))>("QuestHandler.GetAvailableQuests");
}

auto QarnFramework::QuestHandler::GetQuestsByType(bool a0, int a1, QarnFramework::QuestStatusFilter a2) const
    -> decltype(std::declval<const QarnFramework::QuestHandler&>().GetQuestsByType(
        std::declval<bool>(), std::declval<int>(), std::declval<QarnFramework::QuestStatusFilter>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::QuestHandler&>().GetQuestsByType(
        std::declval<bool>(), std::declval<int>(), std::declval<QarnFramework::QuestStatusFilter>()))>(
        "QuestHandler.GetQuestsByType");
}

auto QarnFramework::QuestHandler::AddQuest(int a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::QuestHandler&>().AddQuest(std::declval<int>(), std::declval<bool>(),
                                                                      std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().AddQuest(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>(
        "QuestHandler.AddQuest");
}
