/*
 * Tests the quest log of the current game against conditions set up in the project's data, and
 * words the reason when they fail. Each kind of check asks the log for a quest, a task or the
 * quests of a type, compares the state found with its `type`, and then applies `isValid`.
 * QuestCondition joins three lists of such checks, each with its own all-or-one rule. Check() and
 * Failure() both decide through ChecksHold(), so they follow the same rules.
 */
#include "framework/journal/quests/quest_condition.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"

namespace QarnFramework {

QARN_CLASS(CheckQuestStatus, BaseQuestCheck) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_MEANS(questID, "The quest whose state is tested.");
}

QARN_CLASS(CheckQuestTaskStatus, BaseQuestCheck) {
    QARN_STORED_WITH(taskID, Id(QarnDataType::QuestTask));
    QARN_MEANS(taskID, "The task whose state is tested; NotAdded tests whether the player lacks its quest.");
}

QARN_CLASS(CheckQuestTypeStatus, BaseQuestCheck) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::QuestType));
    QARN_STORED(useSubTypes);
    QARN_MEANS(typeID, "The quest type whose quests are looked for in the quest log, in the state `type` names.");
    QARN_MEANS(useSubTypes, "Quests of a type below `typeID` count too; off, only that type itself.");
}

QARN_CLASS(BaseQuestCheck, BaseData) {
    QARN_STORED(isValid, type);
    QARN_MEANS(isValid, "Holds when the state is `type`; off, it holds when the state is any other.");
    QARN_MEANS(type,
               "The state tested for: one the player's quest or task is in, or NotAdded when the player does "
               "not have the quest.");
}

QARN_CLASS(QuestCondition, BaseData) {
    QARN_STORED(neededQuestTypes, questTypeStatus, neededQuests, questStatus, neededTasks, taskStatus);
    QARN_MEANS(neededQuestTypes, "Whether all of `questTypeStatus` or one of them must hold.");
    QARN_MEANS(questTypeStatus, "Tests of whether the player has quests of a type in a state.");
    QARN_MEANS(neededQuests, "Whether all of `questStatus` or one of them must hold.");
    QARN_MEANS(questStatus, "Tests of the state of single quests.");
    QARN_MEANS(neededTasks, "Whether all of `taskStatus` or one of them must hold.");
    QARN_MEANS(taskStatus,
               "Tests of the state of single tasks. The condition holds when the three lists hold; an "
               "empty list holds.");
}

namespace {

/// All or one of the checks; a list without checks passes.
template <class Check>
bool ChecksHold(Needed needed, const List<Ref<Check>>& checks) {
    // This has to come before the loop: with Needed::One, an empty list would otherwise fall
    // through to the last line and fail.
    if (checks.IsEmpty()) {
        return true;
    }
    for (auto check : checks) {
        bool holds = check->Check();
        if (needed == Needed::One && holds) {
            return true;
        }
        if (needed == Needed::All && !holds) {
            return false;
        }
    }
    // No check settled the result early. Under All that means none failed, so the list holds;
    // under One it means none held, so it fails.
    return needed == Needed::All;
}

}  // namespace

namespace {

// The log is fetched anew for each check rather than kept, so a check follows the game that is
// current when it runs. A game must exist by then.
Ref<QuestHandler> CheckedLog() {
    return Qarn::Game()->Quests();
}

std::string CheckTypeName(QuestCheckType type) {
    switch (type) {
        case QuestCheckType::Inactive:
            return "Inactive";
        case QuestCheckType::Active:
            return "Active";
        case QuestCheckType::Finished:
            return "Finished";
        case QuestCheckType::Failed:
            return "Failed";
        case QuestCheckType::NotAdded:
            return "NotAdded";
    }
    // A value outside the named states is written as its number.
    return std::to_string(static_cast<int>(type));
}

template <class Check>
std::string ChecksFailure(std::string_view list, Needed needed, const List<Ref<Check>>& checks) {
    if (ChecksHold(needed, checks)) {
        return {};
    }
    // With One needed, every check has failed and no single one is to blame, so only the list is
    // named. With All, the first failing check is reported by its index, counted from 0.
    if (needed == Needed::One) {
        return "none of " + std::string(list) + " holds";
    }
    for (int index = 0; index < checks.Count(); ++index) {
        if (!checks[index]->Check()) {
            return std::string(list) + " " + ToString(index) + " (" + checks[index]->GetInfoText() + ") fails";
        }
    }
    return {};
}

// A check with `isValid` off and type Active on a quest called Wolves reads "Not Active: Wolves".
std::string CheckInfo(bool isValid, QuestCheckType type, const std::string& name) {
    return (isValid ? "" : "Not ") + CheckTypeName(type) + ": " + name;
}

}  // namespace

bool CheckQuestStatus::Check() {
    auto quest = CheckedLog()->GetQuest(questID);
    // The states are compared by number, so the values of QuestCheckType must stay equal to those
    // of the quest's status type. A quest missing from the log is in no state: a test for Active
    // gives false, and with `isValid` off that same test holds.
    bool result = type == QuestCheckType::NotAdded
                      ? !quest
                      : quest && static_cast<int>(quest->Status()) == static_cast<int>(type);
    return result == isValid;
}

std::string CheckQuestStatus::GetInfoText() {
    // The name comes from the project's data, not from the log, so it can also be given for a
    // quest the player lacks.
    return CheckInfo(isValid, type, Qarn::Quests()->GetName(questID));
}

bool CheckQuestTaskStatus::Check() {
    auto log = CheckedLog();
    bool result = false;
    if (type == QuestCheckType::NotAdded) {
        // A task of a quest that is not in the log cannot be found there, so the project's data
        // tells which quest to look for.
        result = !log->HasQuest(Qarn::QuestTasks()->Get(taskID)->questID);
    } else {
        auto task = log->GetTask(taskID);
        result = task && static_cast<int>(task->Status()) == static_cast<int>(type);
    }
    return result == isValid;
}

std::string CheckQuestTaskStatus::GetInfoText() {
    return CheckInfo(isValid, type, Qarn::QuestTasks()->GetName(taskID));
}

bool CheckQuestTypeStatus::Check() {
    auto log = CheckedLog();
    // One matching quest is enough. With `isValid` off and type Active, the check therefore holds
    // only if no quest of the type is active, not if merely one of them is inactive.
    const bool result =
        type == QuestCheckType::NotAdded
            ? !log->HasType(useSubTypes, typeID, {})
            : log->HasType(useSubTypes, typeID, QuestStatusFilter::Only(static_cast<QuestStatusType>(type)));
    return result == isValid;
}

std::string CheckQuestTypeStatus::GetInfoText() {
    return CheckInfo(isValid, type, Qarn::QuestTypes()->GetName(typeID));
}

bool QuestCondition::Check() const {
    // Stops at the first list that fails; the later ones are not evaluated.
    return ChecksHold(neededQuestTypes, questTypeStatus) && ChecksHold(neededQuests, questStatus) &&
           ChecksHold(neededTasks, taskStatus);
}

std::string QuestCondition::Failure() const {
    // All three texts are built before the loop starts, so unlike in Check() the lists after a
    // failing one are evaluated too. The first failure in this order is the one returned.
    for (auto failure : {ChecksFailure("questTypeStatus", neededQuestTypes, questTypeStatus),
                         ChecksFailure("questStatus", neededQuests, questStatus),
                         ChecksFailure("taskStatus", neededTasks, taskStatus)}) {
        if (!failure.empty()) {
            return failure;
        }
    }
    return {};
}

}  // namespace QarnFramework
