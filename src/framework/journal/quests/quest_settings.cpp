/*
 * Sets up the registries of quest types, quests and tasks, and describes the general quest
 * settings. Quests are filed under their type and tasks under their quest, both by ID, which is
 * the entry's index in its registry. Looking up the tasks of a quest goes through a cached
 * grouping that is built on first use and dropped when the IDs are set again.
 */
#include "framework/journal/quests/quest_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/journal/quests/quest_notifications.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(QuestTypesSettings, LanguageRegistry<QuestType>) {}

QuestTypesSettings::QuestTypesSettings() : LanguageRegistry({.file = "questTypes"}) {}

QARN_CLASS(QuestsSettings, LanguageRegistry<QuestSetting>) {}

// typeField names the QuestSetting member as a string, so the compiler does not notice when the
// member is renamed.
QuestsSettings::QuestsSettings()
    : LanguageRegistry({.file = "quests", .typeField = "questTypeID", .typeKind = QarnDataType::QuestType}) {}

QARN_CLASS(QuestTasksSettings, LanguageRegistry<QuestTaskSetting>) {}

std::string QuestsSettings::GetText(int index) {
    // With 3 quests the valid indexes are 0 to 2, and index 3 gives "Quest 3 not found" rather
    // than reaching Get.
    if (index < 0 || index >= Count()) {
        return "Quest " + std::to_string(index) + " not found";
    }
    return Get(index)->Text();
}

// Scans all quests on each call and returns their indexes in ascending order, or an empty list for
// a type without quests.
List<int> QuestsSettings::GetQuests(int questTypeID) const {
    List<int> quests;
    for (int index = 0; index < data.Count(); ++index) {
        if (data[index]->questTypeID == questTypeID) {
            quests.Add(index);
        }
    }
    return quests;
}

List<int> QuestTasksSettings::GetQuestTasks(int questID) const {
    const void* entries = data.Span().data();
    // Address and length are cheap to compare on each call, but a task moved to another quest
    // changes neither; SetRealIDs has to run after such an edit to drop the groups.
    if (!byQuest || byQuest->entries != entries || byQuest->count != data.Count()) {
        byQuest.emplace(ByQuest{.entries = entries, .count = data.Count(), .tasks = {}});
        // Going through the entries in order keeps each group in registry order: tasks with the
        // quest IDs 5, 7, 5 give 5 the list {0, 2} and 7 the list {1}.
        for (int index = 0; index < data.Count(); ++index) {
            byQuest->tasks[data[index]->questID].Add(index);
        }
    }
    // Uses find, since the index operator would add an empty group for each unknown quest asked
    // about.
    const auto found = byQuest->tasks.find(questID);
    return found == byQuest->tasks.end() ? List<int>() : found->second;
}

void QuestTasksSettings::SetRealIDs() {
    LanguageRegistry::SetRealIDs();
    // The groups hold indexes, which may point at other tasks once entries have moved.
    byQuest.reset();
}

// A task is listed under its quest's type and its quest.
std::optional<std::string> QuestTasksSettings::TypePath(int index) {
    // Both lookups need valid IDs: the task's questID must name a quest, and that quest's
    // questTypeID a type.
    auto quests = Qarn::Quests();
    const int questID = data[index]->questID;
    return Qarn::QuestTypes()->GetName(quests->Get(questID)->questTypeID) + "/" + quests->GetName(questID);
}

QuestTasksSettings::QuestTasksSettings()
    : LanguageRegistry({.file = "questTasks", .typeField = "questID", .typeKind = QarnDataType::Quest}) {}

QARN_CLASS(QuestSettings, BaseSettings) {
    QARN_STORED(activeQuests, displayInitialTasks, queueQuestNotifications, queueTaskNotifications, questLayout,
                questNotifications);
    QARN_MEANS(activeQuests,
               "The most quests that can be active at once; activating one more makes the first other active quest "
               "inactive.");
    QARN_MEANS(displayInitialTasks,
               "Tasks that activate, finish or fail by themselves as their quest is added show their notifications; "
               "off, those first changes are silent.");
    QARN_MEANS(queueQuestNotifications,
               "How a new quest notification meets one still shown: Queue waits until it has closed, Replace closes "
               "it, Add shows both at once.");
    QARN_MEANS(queueTaskNotifications, "The same as `queueQuestNotifications`, for the notifications of quest tasks.");
    QARN_MEANS(questLayout,
               "How a quest's title and text are laid out in quest menus and quest dialogues, unless the quest, the "
               "menu part or the dialogue has its own.");
    QARN_MEANS(questNotifications, "The notifications of quests and tasks, unless a quest has its own.");
}

void QuestSettings::SetData(Ref<DataObject> data) {
    // The base class reads the data first, so that the value left by the upgrade of the two queue
    // settings is the one that stays.
    BaseSettings::SetData(data);
    if (data) {
        UpgradeQueueType(data, "queueQuestNotifications", queueQuestNotifications);
        UpgradeQueueType(data, "queueTaskNotifications", queueTaskNotifications);
    }
}

}  // namespace QarnFramework
