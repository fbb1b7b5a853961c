#pragma once

#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/journal/fwd.h"
#include "framework/journal/quests/quests_enums.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// One task of a quest in the log.
class QuestTask : public Managed, public virtual ISaveData, public virtual IContent {
    QARN_DECLARE(QuestTask);

public:
    bool showMarker = true;

    QuestTask(Ref<Quest> quest, int taskID, bool mayRegister);

    Ref<QuestTaskSetting> Setting() const { return setting; }
    bool IsStatus(QuestStatusType value) const { return status == value; }
    bool IsInactive() const { return IsStatus(QuestStatusType::Inactive); }
    bool IsActive() const { return IsStatus(QuestStatusType::Active); }
    bool IsFinished() const { return IsStatus(QuestStatusType::Finished); }
    bool IsFailed() const { return IsStatus(QuestStatusType::Failed); }
    bool CheckActivate() const;
    bool CheckFinish() const;
    bool CheckFail() const;
    void ChangeCount(const std::string& tag, int change, FormulaOperator op);

    void SetActive(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void SetInactive(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    void SetFinished(Ref<Combatant> combatant, bool showNotification, bool showConsole, bool getRewards,
                     bool checkQuest);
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
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Quest> quest;
    Ref<QuestTaskSetting> setting;
    QuestStatusType status = QuestStatusType::Inactive;
    bool mayRegister;
};

}  // namespace QarnFramework
