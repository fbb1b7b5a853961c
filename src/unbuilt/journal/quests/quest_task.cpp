/*
 * Gives QuestTask its texts, icons, identifiers and save methods in one form: each passes its
 * label to Unbuilt::Result and returns the result in the method's declared type. No task field is
 * read or changed, so the bodies depend neither on one another nor on a call order.
 */
#include "framework/journal/quests/quest_task.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QuestTask::GetContent() -> decltype(std::declval<QarnFramework::QuestTask&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetContent())>("QuestTask.GetContent");
}

// The description, the name and the short name are separate requests with separate labels; none
// falls back on another when it has no text.
auto QarnFramework::QuestTask::GetDescription()
    -> decltype(std::declval<QarnFramework::QuestTask&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetDescription())>(
        "QuestTask.GetDescription");
}

auto QarnFramework::QuestTask::GetIcon() -> decltype(std::declval<QarnFramework::QuestTask&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetIcon())>("QuestTask.GetIcon");
}

auto QarnFramework::QuestTask::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::QuestTask&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetIconTextCode())>(
        "QuestTask.GetIconTextCode");
}

// Whichever combatant is passed, the body does the same, because a0 only shapes the type lookup.
auto QarnFramework::QuestTask::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::QuestTask&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("QuestTask.GetInfo");
}

auto QarnFramework::QuestTask::GetName() -> decltype(std::declval<QarnFramework::QuestTask&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetName())>("QuestTask.GetName");
}

auto QarnFramework::QuestTask::GetShortName() -> decltype(std::declval<QarnFramework::QuestTask&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetShortName())>(
        "QuestTask.GetShortName");
}

auto QarnFramework::QuestTask::GetTypeContent()
    -> decltype(std::declval<QarnFramework::QuestTask&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().GetTypeContent())>(
        "QuestTask.GetTypeContent");
}

// Yields no identifier taken from the task, so the result cannot be relied on to tell two tasks
// apart or to serve as a key.
auto QarnFramework::QuestTask::ID() -> decltype(std::declval<QarnFramework::QuestTask&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().ID())>("QuestTask.ID");
}

// Unlike QuestHandler::LoadGame, this makes no test of the data: null or empty data reaches
// Unbuilt::Result just as filled data does, and the task is left unchanged by this body.
auto QarnFramework::QuestTask::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestTask&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("QuestTask.LoadGame");
}

// Also unconditional, where QuestHandler::SaveGame first asks HasQuests. No task state is gathered
// into the result here.
auto QarnFramework::QuestTask::SaveGame() -> decltype(std::declval<QarnFramework::QuestTask&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().SaveGame())>("QuestTask.SaveGame");
}

// Kept apart from ID by its label alone; the two bodies are otherwise alike.
auto QarnFramework::QuestTask::TypeID() -> decltype(std::declval<QarnFramework::QuestTask&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestTask&>().TypeID())>("QuestTask.TypeID");
}
