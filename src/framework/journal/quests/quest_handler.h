#pragma once

#include <map>
#include <unordered_set>

#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/journal/journal_handler.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quests_enums.h"

namespace QarnFramework {

/// The quest log. A type of -1 stands for all types.
class QuestHandler : public JournalHandler, public virtual ISaveData {
    QARN_DECLARE(QuestHandler);

public:
    QuestHandler();

    void Clear();
    /// Lets the tasks of every quest listen to the player who has just been loaded.
    void RegisterAfterLoad(Ref<Combatant> player);
    void PlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer);
    void ResetNavigationMarkers();
    NotifyInt& TaskFinished() { return taskFinished; }
    void FireTaskFinished(int taskID);

    bool AddQuest(int questID, bool ignoreRequirements, bool showNotification, bool showConsole);
    void RemoveQuest(int questID, bool showConsole);
    void RemoveQuestType(bool checkParent, int typeID, bool showConsole);
    void RemoveAllQuests(bool showConsole);
    /// Keeps the number of active quests within the project's limit by setting the oldest other one inactive.
    void QuestActivated(int questID, bool showNotification, bool showConsole);
    void QuestInactivated(int questID);
    /// Tells the log that a quest of it has just become active, before anything that its activation sets off.
    void QuestBecameActive(int questID);
    void UpdateActiveQuestCount();

    bool HasQuest(int questID) const { return quests.Contains(questID); }
    Ref<Quest> GetQuest(int questID) const;
    Ref<QuestTask> GetTask(int taskID) const;
    bool HasQuests() const { return !quests.IsEmpty(); }
    bool HasQuests(QuestStatusType status) const;
    bool HasNotEndedQuests() const;
    bool HasEndedQuests() const;
    List<Ref<Quest>> GetQuestsByType(bool checkParent, int typeID, QuestStatusFilter filter) const;
    void GetQuestsByType(bool checkParent, int typeID, QuestStatusFilter filter, List<Ref<Quest>>& list) const;
    bool HasType(bool checkParent, int typeID, QuestStatusFilter filter) const;
    List<int> GetTypes(int parentType, QuestStatusFilter filter) const;
    /// The quests that could be added now, in the order of the project.
    List<Ref<QuestSetting>> GetAvailableQuests(bool checkParent, int typeID, bool ignoreConditions) const;
    void GetAvailableQuests(bool checkParent, int typeID, bool ignoreConditions, List<Ref<QuestSetting>>& list) const;
    bool HasNewTypes(bool checkParent, const List<int>& types);
    bool HasNewQuests(bool checkParent, int typeID);
    Ref<Texture> GetQuestIcon(int questID) const;
    Ref<Texture> GetTaskIcon(int taskID) const;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    void OnChangeAnnounced() override { ResetNavigationMarkers(); }
    void UpdateLists();
    /// Takes a quest out of the log, as every kind of removal does.
    void TakeOut(Ref<Quest> quest, bool showConsole);
    /// Files a quest under `questID`, at the log's end if it is new there.
    void Place(int questID, Ref<Quest> quest);
    bool MatchesType(bool checkParent, int typeID, int questTypeID) const;

    OrderedMap<int, Ref<Quest>> quests;
    std::unordered_set<int> activeQuests;
    /// Each quest's place in the order of `quests`, and those that may be active by that place: every quest as it is
    /// filed and again as it becomes active, until the search for the oldest active one finds it inactive.
    std::unordered_map<int, std::int64_t> placeOf;
    std::map<std::int64_t, int> mayBeActive;
    std::int64_t nextPlace = 0;
    /// Every quest ever added, in the order of its first add, which the save keeps.
    List<int> addedQuests;
    /// The ids in `addedQuests`.
    std::unordered_set<int> addedQuestIDs;
    List<int> newQuestTypes;
    NotifyInt taskFinished;
};

}  // namespace QarnFramework
