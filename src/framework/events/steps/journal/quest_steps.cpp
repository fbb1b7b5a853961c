/*
 * Runs the event steps that add and remove quests, change the status of quests and tasks, and test
 * or branch on them. Most of the work is passed to the quest handler, or to the quest or task it
 * returns, so these functions mainly choose the target and the call. A target comes from a stored
 * ID or from the event's selected data, and a status change aimed at something outside the
 * player's list does nothing. Loading reads the stored fields first and then lets an older "id"
 * key replace the quest or task ID. Tests answer through Holds, and forks give the event the exit
 * of the branch that holds.
 */
#include "framework/events/steps/journal/quest_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/journal_handler.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"

namespace QarnFramework::Events::Steps {

// A check step and not an instant one, because it has two exits: one for a quest added, one for
// none.
QARN_CLASS(AddQuestStep, BaseEventCheckStep) {
    QARN_STORED(useSelectedData, selectedData);
    QARN_STORED_WITH(quest, Id(QarnDataType::Quest));
    QARN_STORED(ignoreRequirements, showNotification, showConsole);
    QARN_MEANS(useSelectedData, "Adds the quests held in `selectedData`, in place of `quest`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose quests are added.");
    QARN_MEANS(
        quest,
        "Without `useSelectedData`, the quest added to the player's journal; `next` follows when one was added.");
    QARN_MEANS(ignoreRequirements, "Adds the quest even when the group's leader does not meet its requirements.");
    QARN_MEANS(showNotification, "Shows the notification that a quest was added.");
    QARN_MEANS(showConsole, "Writes the added quest into the console, where the console shows quests.");
}

QARN_CLASS(RemoveQuestStep, InstantStep) {
    QARN_STORED(type);
    QARN_STORED_WITH(quest, Id(QarnDataType::Quest));
    QARN_STORED_WITH(questType, Id(QarnDataType::QuestType));
    QARN_STORED(removeSubTypes, selectedData, showConsole);
    QARN_MEANS(type,
               "What is removed from the journal: the quest `quest`, the quests of `questType`, all quests, or those "
               "in `selectedData`.");
    QARN_MEANS(quest, "With the Quest `type`, the quest removed.");
    QARN_MEANS(questType, "With the Quest Type `type`, the quest type whose quests are removed.");
    QARN_MEANS(removeSubTypes, "With the Quest Type `type`, the quests of its sub-types go too.");
    QARN_MEANS(selectedData, "With the Selected Data `type`, the selected data whose quests are removed.");
    QARN_MEANS(showConsole, "Writes each removed quest into the console.");
}

QARN_CLASS(ChangeQuestStatusStep, InstantStep) {
    QARN_STORED(useSelectedData, selectedData);
    QARN_STORED_WITH(quest, Id(QarnDataType::Quest));
    QARN_STORED(status, showNotification, showConsole, getRewards, finishAllTasks, getTaskRewards);
    QARN_MEANS(useSelectedData, "Changes the journal's quests held in `selectedData`, in place of `quest`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose quests change.");
    QARN_MEANS(quest, "Without `useSelectedData`, the quest whose status changes; one not in the journal is left.");
    QARN_MEANS(status, "The status the quest gets: inactive, active, finished or failed.");
    QARN_MEANS(showNotification, "Shows the notification of the quest's new status.");
    QARN_MEANS(showConsole, "Writes the quest's new status into the console.");
    QARN_MEANS(getRewards, "With the Finished `status`, the group's leader gets the quest's rewards.");
    QARN_MEANS(finishAllTasks, "With the Finished `status`, each of the quest's tasks is finished too.");
    QARN_MEANS(getTaskRewards, "With `finishAllTasks`, the leader gets the rewards of each task finished so.");
}

QARN_CLASS(TaskStep, InstantStep) {
    QARN_STORED_WITH(questTask, Id(QarnDataType::QuestTask));
    QARN_MEANS(questTask, "The quest task the step works on; one not in the journal is left.");
}

QARN_CLASS(ChangeTaskStatusStep, TaskStep) {
    QARN_STORED(status, showNotification, showConsole, getRewards, checkQuestFinished);
    QARN_MEANS(status, "The status the task gets: inactive, active, finished or failed.");
    QARN_MEANS(showNotification, "Shows the notification of the task's new status.");
    QARN_MEANS(showConsole, "Writes the task's new status into the console.");
    QARN_MEANS(getRewards, "With the Finished `status`, the group's leader gets the task's rewards.");
    QARN_MEANS(checkQuestFinished, "With the Finished `status`, the quest is finished too once all its tasks are.");
}

QARN_CLASS(ChangeTaskCountStep, TaskStep) {
    QARN_STORED(tag, value, countOperator);
    QARN_MEANS(tag, "The name of the count changed, as the task's requirements give it.");
    QARN_MEANS(value, "The amount the count is changed by or set to, as a whole number.");
    QARN_MEANS(countOperator, "How `value` goes into the count: added, set and so on.");
}

QARN_CLASS(HasQuestStep, ConditionStep) {
    QARN_STORED_WITH(quest, Id(QarnDataType::Quest));
    QARN_MEANS(quest, "`next` follows when the player's journal holds this quest.");
}

QARN_CLASS(CheckQuestConditionStep, ConditionStep) {
    QARN_STORED(condition);
    QARN_MEANS(condition, "The statuses of quests and tasks that must hold for `next` to follow.");
}

QARN_CLASS(TaskRequirementsStep, ConditionStep) {
    QARN_STORED_WITH(questTask, Id(QarnDataType::QuestTask));
    QARN_MEANS(questTask, "The task whose requirements are tested; `next` follows when they are met.");
}

// This class and the two after it store nothing of their own. The task comes from
// TaskRequirementsStep, and they differ in which requirements Passes asks about.
QARN_CLASS(CheckTaskActivateStep, TaskRequirementsStep) {}

QARN_CLASS(CheckTaskFinishStep, TaskRequirementsStep) {}

QARN_CLASS(CheckTaskFailStep, TaskRequirementsStep) {}

QARN_CLASS(QuestConditionForkStep, ForkStep) {
    QARN_STORED(questStatus);
    QARN_MEANS(
        questStatus,
        "The branches, each a quest's status with its step; the first that holds is followed, none of them `next`.");
}

QARN_CLASS(TaskConditionForkStep, ForkStep) {
    QARN_STORED(taskStatus);
    QARN_MEANS(
        taskStatus,
        "The branches, each a task's status with its step; the first that holds is followed, none of them `next`.");
}

namespace {

Ref<QuestHandler> QuestLog() {
    return Qarn::Game()->Quests();
}

/// Older data named the quest or task under "id".
void UpgradeQuestID(Ref<DataObject> data, int& id) {
    // The ID changes only when the key is present, so newer data keeps what the normal read found.
    // This must therefore run after the base SetData.
    if (auto stored = data->Find<int>("id")) {
        id = *stored;
    }
}

/// The IDs of the quests that the selected data holds, as settings or as quests of the list, in order.
List<int> SelectedQuestIDs(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData) {
    // Order and duplicates are kept. Entries that are neither a quest setting nor a quest are
    // skipped, so the result can be shorter than the selection, or empty.
    List<int> ids;
    for (auto entry : SelectedEntries(event, selectedData)) {
        // A setting and a quest in the list reach the same kind of ID by different calls, so
        // either form of selection can be used for adding and removing.
        if (auto setting = As<QuestSetting>(entry)) {
            ids.Add(setting->RealID());
        } else if (auto quest = As<Quest>(entry)) {
            ids.Add(quest->ID());
        }
    }
    return ids;
}

}  // namespace

// Adding and removing quests

void AddQuestStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeQuestID(data, quest);
}

void AddQuestStep::Execute(Ref<BaseEvent> event) {
    auto log = QuestLog();
    bool added = false;
    // Both sources become one list, so a single quest and a selection go through the same loop. An
    // empty selection leaves `added` false.
    const List<int> ids = useSelectedData ? SelectedQuestIDs(event, selectedData) : List<int>{quest};
    for (const int id : ids) {
        const bool addedNow = log->AddQuest(id, ignoreRequirements, showNotification, showConsole);
        // The text is built only while events are traced, which spares the name lookup and the
        // joining of strings in normal play.
        if (!addedNow && PlayTrace::Events()) {
            event->Trace("adds no quest \"" + Qarn::Quests()->GetName(id) + "\", since " +
                         (log->HasQuest(id) ? "it is in the quest log already" : "its requirements fail"));
        }
        // One success is enough: with quests 3, 5 and 8 of which only 5 can be added, the result
        // is true, and the later failure of 8 does not undo it.
        added = addedNow || added;
    }
    event->StepFinished(Exit(added));
}

void RemoveQuestStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeQuestID(data, quest);
    // An "id" key marks the older form, and only then is the quest type taken from "typeID". Data
    // with "id" 4 and "typeID" 2 gives quest 4 and type 2; without "id", `questType` stays as the
    // base call read it.
    if (data->Contains<int>("id")) {
        data->Get("typeID", questType);
    }
}

void RemoveQuestStep::Apply(Ref<BaseEvent> event) {
    auto log = QuestLog();
    // There is no default case, so a stored number outside the four types removes nothing.
    switch (type) {
        case QuestRemoveType::Quest:
            log->RemoveQuest(quest, showConsole);
            break;
        case QuestRemoveType::QuestType:
            // The sub-type flag goes before the type ID. bool and int convert to each other
            // silently, so swapped arguments would still compile.
            log->RemoveQuestType(removeSubTypes, questType, showConsole);
            break;
        case QuestRemoveType::All:
            log->RemoveAllQuests(showConsole);
            break;
        case QuestRemoveType::SelectedData:
            // The IDs are gathered in full before the first removal, so taking quests out of the
            // log does not disturb the loop.
            for (const int id : SelectedQuestIDs(event, selectedData)) {
                log->RemoveQuest(id, showConsole);
            }
            break;
    }
}

// Quest and task status

void ChangeQuestStatusStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeQuestID(data, quest);
}

void ChangeQuestStatusStep::Apply(Ref<BaseEvent> event) {
    if (!useSelectedData) {
        // A quest that is not in the log gives null here, and the step then ends without any
        // change.
        if (auto changed = QuestLog()->GetQuest(quest)) {
            Change(changed);
        }
        return;
    }
    // Only quests of the list change; settings of quests are no quest of the player's.
    for (auto entry : SelectedEntries(event, selectedData)) {
        if (auto changed = As<Quest>(entry)) {
            Change(changed);
        }
    }
}

// Shared by both sources in Apply, which pass on only quests that exist, so `changed` must not be
// null.
void ChangeQuestStatusStep::Change(Ref<Quest> changed) {
    // Looked up when the step runs, so the change applies to whoever leads at that moment.
    auto leader = JournalHandler::ActiveLeader();
    switch (status) {
        case QuestStatusType::Inactive:
            changed->SetInactive(leader, showNotification, showConsole);
            break;
        case QuestStatusType::Active:
            changed->SetActive(leader, showNotification, showConsole);
            break;
        case QuestStatusType::Finished:
            // The three reward and task settings are passed in this case alone; the other statuses
            // ignore them. `getTaskRewards` matters only together with `finishAllTasks`.
            changed->SetFinished(leader, showNotification, showConsole, getRewards, finishAllTasks, getTaskRewards);
            break;
        case QuestStatusType::Failed:
            changed->SetFailed(leader, showNotification, showConsole);
            break;
    }
}

void TaskStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeQuestID(data, questTask);
}

// Looked up by ID at each call and not kept, so a task whose quest has since left the log is not
// used. Callers have to handle null.
Ref<QuestTask> TaskStep::Task() const {
    return QuestLog()->GetTask(questTask);
}

void ChangeTaskStatusStep::Apply(Ref<BaseEvent> /*event*/) {
    auto task = Task();
    // Leaves before the leader is looked up, as there is nothing to change.
    if (!task) {
        return;
    }
    auto leader = JournalHandler::ActiveLeader();
    switch (status) {
        case QuestStatusType::Inactive:
            task->SetInactive(leader, showNotification, showConsole);
            break;
        case QuestStatusType::Active:
            task->SetActive(leader, showNotification, showConsole);
            break;
        case QuestStatusType::Finished:
            // With `checkQuestFinished` on, finishing the last open task of three finishes the
            // quest as well; while another is still open, the quest stays as it is.
            task->SetFinished(leader, showNotification, showConsole, getRewards, checkQuestFinished);
            break;
        case QuestStatusType::Failed:
            task->SetFailed(leader, showNotification, showConsole);
            break;
    }
}

// Starts at 1, which with the default operator Add makes a new step count up by one: a count of 4
// becomes 5.
ChangeTaskCountStep::ChangeTaskCountStep() : value(Make<EventFloat>(1.0F)) {}

void ChangeTaskCountStep::Apply(Ref<BaseEvent> event) {
    // Without the task, neither `tag` nor `value` is worked out.
    if (auto task = Task()) {
        const std::string counted = tag->GetValue(event);
        // The count is whole while `value` yields a float, so any fraction is lost before the
        // operator is applied.
        task->ChangeCount(counted, ToInt(value->GetValue(event)), countOperator);
    }
}

// Tests

void HasQuestStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeQuestID(data, quest);
}

bool HasQuestStep::Holds(Ref<BaseEvent> /*event*/) {
    return QuestLog()->HasQuest(quest);
}

bool CheckQuestConditionStep::Holds(Ref<BaseEvent> /*event*/) {
    return condition->Check();
}

void TaskRequirementsStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeQuestID(data, questTask);
}

bool TaskRequirementsStep::Holds(Ref<BaseEvent> /*event*/) {
    auto task = QuestLog()->GetTask(questTask);
    // The null test comes first, so Passes can rely on having a task. A task that is not in the
    // log fails all three tests, the one for failure included: it does not count as failed.
    return task && Passes(task);
}

// Asks only whether the requirements hold; the status itself is changed by ChangeTaskStatusStep.
bool CheckTaskActivateStep::Passes(Ref<QuestTask> task) {
    return task->CheckActivate();
}

bool CheckTaskFinishStep::Passes(Ref<QuestTask> task) {
    return task->CheckFinish();
}

bool CheckTaskFailStep::Passes(Ref<QuestTask> task) {
    return task->CheckFail();
}

// Forks

void QuestConditionForkStep::Execute(Ref<BaseEvent> event) {
    // The order of the branches matters. When the first fails and the second and third both hold,
    // the event goes to the second one's step; when none holds, it goes to `next`.
    event->StepFinished(FirstExit([&](int branch) { return questStatus[branch]->Check(); }));
}

int QuestConditionForkStep::BranchCount() {
    return questStatus.Count();
}

// `branch` has to lie between 0 and BranchCount() - 1. The result is a reference into the branch
// itself, so a caller can redirect the exit in place, and it is valid only as long as that branch
// exists.
int& QuestConditionForkStep::BranchExit(int branch) {
    return questStatus[branch]->next;
}

std::string QuestConditionForkStep::BranchText(int branch) {
    return questStatus[branch]->GetInfoText();
}

void TaskConditionForkStep::Execute(Ref<BaseEvent> event) {
    // Works as the quest fork does, with the statuses of tasks as conditions.
    event->StepFinished(FirstExit([&](int branch) { return taskStatus[branch]->Check(); }));
}

int TaskConditionForkStep::BranchCount() {
    return taskStatus.Count();
}

// Returned by reference for the same purpose as in the quest fork, with the same limits on
// `branch`.
int& TaskConditionForkStep::BranchExit(int branch) {
    return taskStatus[branch]->next;
}

std::string TaskConditionForkStep::BranchText(int branch) {
    return taskStatus[branch]->GetInfoText();
}

}  // namespace QarnFramework::Events::Steps
