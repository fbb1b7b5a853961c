#pragma once

#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/journal/quests/quests_enums.h"

namespace QarnFramework {

/// The statuses that a query of the quest log lets through.
struct QuestStatusFilter {
    bool inactive = true;
    bool active = true;
    bool finished = true;
    bool failed = true;

    bool Passes(QuestStatusType status) const {
        switch (status) {
            case QuestStatusType::Inactive:
                return inactive;
            case QuestStatusType::Active:
                return active;
            case QuestStatusType::Finished:
                return finished;
            case QuestStatusType::Failed:
                return failed;
        }
        return false;
    }
    /// Only the one status.
    static QuestStatusFilter Only(QuestStatusType status) {
        return {status == QuestStatusType::Inactive, status == QuestStatusType::Active,
                status == QuestStatusType::Finished, status == QuestStatusType::Failed};
    }
};

/// A quest in the log.
class Quest final : public Managed, public virtual ISaveData, public virtual IContent, public virtual IMarkNewContent {
    QARN_DECLARE(Quest);

public:
    /// Without `mayRegister`, the tasks never listen to the game: the quest is only for showing.
    Quest(int questID, bool mayRegister, bool initialChecks, bool showNotification, bool showConsole);
    Quest(int questID, Ref<DataObject> data);

    Ref<QuestSetting> Setting() const { return setting; }
    QuestStatusType Status() const { return status; }
    bool IsStatus(QuestStatusType value) const { return status == value; }
    bool IsInactive() const { return IsStatus(QuestStatusType::Inactive); }
    bool IsActive() const { return IsStatus(QuestStatusType::Active); }
    bool IsFinished() const { return IsStatus(QuestStatusType::Finished); }
    bool IsFailed() const { return IsStatus(QuestStatusType::Failed); }
    /// The quest's own notifications, or the project's.
    Ref<QuestNotificationSettings> Notifications() const;
    /// The quest's text as its started tasks extend or replace it.
    std::string GetText() const;
    Ref<QuestTask> GetTask(int taskID) const;
    List<Ref<QuestTask>> GetTasks(QuestStatusFilter filter = {}) const;
    List<Ref<QuestTask>> GetTasks(QuestStatusType wanted) const;
    List<Ref<NavigationMarker>> GetNavigationMarkers() const;
    bool CheckAllTasksFinished() const;

    void InitialChecks(bool showNotification, bool showConsole);
    void Register(Ref<Combatant> combatant);
    void Unregister(Ref<Combatant> combatant);
    void SetActive(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void SetInactive(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void SetFinished(Ref<Combatant> combatant, bool showNotification, bool showConsole, bool getRewards,
                     bool finishAllTasks, bool getTaskRewards);
    void SetFailed(Ref<Combatant> combatant, bool showNotification, bool showConsole);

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
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override;
    void UnmarkID(int) override {}
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    void CreateTasks();
    /// Sets the status, marks the change and lets the tasks go.
    void Change(QuestStatusType newStatus, Ref<Combatant> combatant);
    void Announce(Ref<QuestNotification> QuestNotificationSettings::*notification, bool showNotification);
    void LearnLogTexts(const List<int>& logTexts, bool showConsole);
    /// Tells the log that the quest stopped being active, or only that it changed.
    void Ended(bool wasActive);

    Ref<QuestSetting> setting;
    QuestStatusType status = QuestStatusType::Inactive;
    bool isNewContent = false;
    /// Off for a quest that is only shown: it pays nothing and teaches nothing.
    bool mayRegister = true;
    OrderedMap<int, Ref<QuestTask>> tasks;
};

}  // namespace QarnFramework
