/*
 * Lets the quest handler take part in loading, saving and clearing while quests are unbuilt. Those
 * methods go through Unbuilt::ResultIf with a condition that says whether quest data is involved,
 * whereas the queries and AddQuest call Unbuilt::Result unconditionally. SaveGame, Clear and
 * RegisterAfterLoad share HasQuests as their condition; LoadGame judges by the data it is given.
 */
#include "framework/journal/quests/quest_handler.h"

#include "framework/core/data/data_object.h"
#include "unbuilt/unbuilt.h"

void QarnFramework::QuestHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> data) {
    // The null test must come first, since && then skips IsEmpty on a null reference. Null data
    // gives false, an empty object gives false, and an object with content gives true.
    Unbuilt::ResultIf<void>(data && !data->IsEmpty(), "QuestHandler.LoadGame");
}

// Sets nothing itself, so members start from their default initialisation.
QarnFramework::QuestHandler::QuestHandler() {}

// Without quests there are no markers to reset.
void QarnFramework::QuestHandler::ResetNavigationMarkers() {}

Foundation::Ref<QarnFramework::DataObject> QarnFramework::QuestHandler::SaveGame() {
    // Looks at the handler's present quests, not at what was loaded. The template argument is
    // written out because the method returns a data object, where Clear and LoadGame use void.
    return Unbuilt::ResultIf<Foundation::Ref<QarnFramework::DataObject>>(HasQuests(), "QuestHandler.SaveGame");
}

// The const in declval matters: the lookup is made on a const handler, so it can only find a const
// method, matching the qualifier on this definition.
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

void QarnFramework::QuestHandler::Clear() {
    Unbuilt::ResultIf<void>(HasQuests(), "QuestHandler.Clear");
}

// Uses the same HasQuests condition as SaveGame and Clear. The combatant is left unnamed because
// the body does not use it.
void QarnFramework::QuestHandler::RegisterAfterLoad(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(HasQuests(), "QuestHandler.RegisterAfterLoad");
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

// The declval list repeats the parameter types in order: bool, int, bool. Since bool and int
// convert to each other implicitly, a swapped pair could still compile, so compare the order by
// eye.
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

// Not const, so the lookup uses a plain QuestHandler reference. No quest is stored by this body,
// and the three flags are not read.
auto QarnFramework::QuestHandler::AddQuest(int a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::QuestHandler&>().AddQuest(std::declval<int>(), std::declval<bool>(),
                                                                      std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestHandler&>().AddQuest(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>(
        "QuestHandler.AddQuest");
}
