/*
 * Gives three quest status conditions their Check and GetInfoText, all in one form: a label goes
 * to Unbuilt::Result and its result comes back. No quest is looked up and no status compared, so
 * the outcome of Check says nothing about the state of a quest.
 */
#include "framework/journal/quests/quest_condition.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CheckQuestStatus::Check() -> decltype(std::declval<QarnFramework::CheckQuestStatus&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CheckQuestStatus&>().Check())>(
        "CheckQuestStatus.Check");
}

auto QarnFramework::CheckQuestStatus::GetInfoText()
    -> decltype(std::declval<QarnFramework::CheckQuestStatus&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CheckQuestStatus&>().GetInfoText())>(
        "CheckQuestStatus.GetInfoText");
}

auto QarnFramework::CheckQuestTaskStatus::Check()
    -> decltype(std::declval<QarnFramework::CheckQuestTaskStatus&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CheckQuestTaskStatus&>().Check())>(
        "CheckQuestTaskStatus.Check");
}

auto QarnFramework::CheckQuestTaskStatus::GetInfoText()
    -> decltype(std::declval<QarnFramework::CheckQuestTaskStatus&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CheckQuestTaskStatus&>().GetInfoText())>(
        "CheckQuestTaskStatus.GetInfoText");
}

// The three class names are easily confused. Naming the wrong class inside decltype still compiles
// when the return types agree, and a wrong label compiles in any case, so check both when copying
// a body.
auto QarnFramework::CheckQuestTypeStatus::Check()
    -> decltype(std::declval<QarnFramework::CheckQuestTypeStatus&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CheckQuestTypeStatus&>().Check())>(
        "CheckQuestTypeStatus.Check");
}

auto QarnFramework::CheckQuestTypeStatus::GetInfoText()
    -> decltype(std::declval<QarnFramework::CheckQuestTypeStatus&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CheckQuestTypeStatus&>().GetInfoText())>(
        "CheckQuestTypeStatus.GetInfoText");
}
