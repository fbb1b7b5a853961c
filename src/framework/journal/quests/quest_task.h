#pragma once

#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/save_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/journal/quests/quests_enums.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// One task of a quest in the log.
class QuestTask : public Managed, public virtual ISaveData, public virtual IContent {
    QARN_DECLARE(QuestTask);

public:
    /// The counters of one set of requirements, and the subscriptions that move them.
    class TaskReq : public Managed, public virtual ISaveData {
        QARN_DECLARE(TaskReq);

    public:
        using AutoCheck = void (QuestTask::*)(bool showNotification, bool showConsole);

        List<bool> finishedTask;
        List<int> item;
        List<int> enemyKill;
        List<int> count;

        TaskReq(Ref<QuestTask> task, Ref<QuestTaskRequirements> setting, AutoCheck autoCheck, bool isFinishRequirement);

        bool Check() const { return Hindrance() == nullptr; }
        /// Why the set does not hold: the first of its tests that fails, in the order `Check` tests them, or null.
        const char* Hindrance() const;
        bool CheckTasks() const;
        bool CheckItems() const;
        bool CheckEnemyKills() const;
        bool CheckCount() const;

        void Register(Ref<Combatant> combatant);
        void Unregister(Ref<Combatant> combatant);
        void TaskFinished(int taskID);
        void InventoryChanged(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity,
                              Ref<IShortcut> shortcut, bool showNotification, bool showConsole);
        void EnemyKilled(Ref<Combatant> enemy);
        void VariablesChanged();
        void ChangeCount(const std::string& tag, int change, FormulaOperator op);
        /// Tells the play trace why the set's automatic operation did nothing, once until it goes ahead or another
        /// cause holds it back.
        void TraceHeldBack(const char* why);

        Ref<DataObject> SaveGame() override;
        void LoadGame(Ref<DataObject> data) override;

    private:
        void Init();
        void RunAutoCheck();
        Ref<QuestTaskChangeNotification> ChangeNotification(
            Ref<QuestTaskChangeNotification> QuestNotificationSettings::*notification) const;
        /// After a counter moved: the automatic operation, then the log's displays.
        void Counted();
        /// Whether the play trace follows the set: while it follows events, a set that activates or finishes the
        /// task, not one that fails it, whose lines would read as the task's progress.
        bool Traced() const;
        /// Tells the play trace, while it follows events, that something the set listens to was not counted, and
        /// why; the same line is told once until another is.
        void TraceUncounted(const std::string& what, const std::string& why);
        /// How the play trace names the set: its field in the task's data.
        std::string SetName() const;

        Ref<QuestTask> task;
        Ref<QuestTaskRequirements> setting;
        /// The inventory that the set listens to, whoever holds it now.
        Ref<Inventory> inventory;
        AutoCheck autoCheck;
        bool isFinishRequirement;
        std::string tracedUncounted;
        const char* tracedHeldBack = nullptr;
    };

    bool showMarker = true;

    QuestTask(Ref<QarnFramework::Quest> quest, int taskID, bool mayRegister);

    Ref<QuestTaskSetting> Setting() const { return setting; }
    Ref<QarnFramework::Quest> Quest() const { return quest; }
    QuestStatusType Status() const { return status; }
    bool IsStatus(QuestStatusType value) const { return status == value; }
    bool IsInactive() const { return IsStatus(QuestStatusType::Inactive); }
    bool IsActive() const { return IsStatus(QuestStatusType::Active); }
    bool IsFinished() const { return IsStatus(QuestStatusType::Finished); }
    bool IsFailed() const { return IsStatus(QuestStatusType::Failed); }
    bool IsRegistered() const { return isRegistered; }
    bool CheckActivate() const;
    bool CheckFinish() const;
    bool CheckFail() const;
    Ref<TaskReq> ActivateRequirements() const { return activateRequirements; }
    Ref<TaskReq> FinishRequirements() const { return finishRequirements; }
    Ref<TaskReq> FailRequirements() const { return failRequirements; }
    void ChangeCount(const std::string& tag, int change, FormulaOperator op);

    void InitialChecks(bool showNotification, bool showConsole);
    void AutoActivate(bool showNotification, bool showConsole);
    void AutoFinish(bool showNotification, bool showConsole);
    void AutoFail(bool showNotification, bool showConsole);

    void SetActive(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void SetInactive(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void SetFinished(Ref<Combatant> combatant, bool showNotification, bool showConsole, bool getRewards,
                     bool checkQuest);
    void SetFailed(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void Register(Ref<Combatant> combatant);
    void Unregister(Ref<Combatant> combatant);
    /// Starts one of the task's game events, with the leader as its object.
    void StartGameEvent(Ref<QarnGameEvent> eventAsset);

    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    void BuildRequirements();
    /// The sets that listen while the task has its present status.
    List<Ref<TaskReq>> ListeningSets() const;
    /// Marks the quest changed and shows one of its task notifications.
    void Announce(Ref<QuestTaskNotification> QuestNotificationSettings::*notification, bool showNotification);
    void LearnLogTexts(const List<int>& logTexts, bool showConsole);
    /// Writes a line of the play trace, "quest QUEST task ID NAME: " and `line`; a quest that is only shown says
    /// nothing.
    void Trace(const std::string& line);
    /// Tells the play trace that the task is finished, and which task, if any, keeps its quest from finishing.
    void TraceFinished(bool checkQuest);

    Ref<QarnFramework::Quest> quest;
    Ref<QuestTaskSetting> setting;
    QuestStatusType status = QuestStatusType::Inactive;
    Ref<TaskReq> activateRequirements;
    Ref<TaskReq> finishRequirements;
    Ref<TaskReq> failRequirements;
    /// Off for a quest that is only shown: its tasks change status, and nothing else in the game.
    bool mayRegister;
    bool isRegistered = false;
};

}  // namespace QarnFramework
