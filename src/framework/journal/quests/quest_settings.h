#pragma once

#include "framework/core/enums.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/settings/base_settings.h"
#include "framework/settings/language_registry.h"

namespace QarnFramework {

/// The project's general rules for quests.
class QuestSettings : public BaseSettings {
    QARN_DECLARE(QuestSettings);

public:
    int activeQuests = 5;
    bool displayInitialTasks = false;
    NotificationQueueType queueQuestNotifications = NotificationQueueType::Queue;
    NotificationQueueType queueTaskNotifications = NotificationQueueType::Queue;
    Ref<QuestLayout> questLayout = MakeDefault();
    Ref<QuestNotificationSettings> questNotifications = MakeDefault();

    std::string FILENAME() override { return "questSettings"; }
    void SetData(Ref<DataObject> data) override;
};

/// The project's quest types.
class QuestTypesSettings : public LanguageRegistry<QuestType> {
    QARN_DECLARE(QuestTypesSettings);

public:
    QuestTypesSettings();
};

/// The project's quests.
class QuestsSettings : public LanguageRegistry<QuestSetting> {
    QARN_DECLARE(QuestsSettings);

public:
    QuestsSettings();

    std::string GetText(int index);
    List<int> GetQuests(int questTypeID) const;
};

/// The tasks of all quests.
class QuestTasksSettings : public LanguageRegistry<QuestTaskSetting> {
    QARN_DECLARE(QuestTasksSettings);

public:
    QuestTasksSettings();

    /// The ids of the quest's tasks, in order.
    List<int> GetQuestTasks(int questID) const;
    void SetRealIDs() override;

protected:
    std::optional<std::string> TypePath(int index) override;

private:
    /// The tasks of each quest, as the entries stood when it was made: it is made again once the list is another or of
    /// another length, or the ids are set again, as after loading and after each change of an entry's place.
    struct ByQuest {
        const void* entries = nullptr;
        int count = 0;
        std::unordered_map<int, List<int>> tasks;
    };
    mutable std::optional<ByQuest> byQuest;
};

}  // namespace QarnFramework
