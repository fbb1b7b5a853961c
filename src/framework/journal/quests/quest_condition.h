#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/journal/quests/quests_enums.h"

namespace QarnFramework {

/// Tests for a status in the quest log.
class BaseQuestCheck : public BaseData {
    QARN_DECLARE(BaseQuestCheck);

public:
    bool isValid = true;  ///< False negates the test.
    QuestCheckType type = QuestCheckType::Active;

    virtual bool Check() = 0;
    virtual std::string GetInfoText() = 0;
};

/// Tests the status of a quest.
class CheckQuestStatus : public BaseQuestCheck {
    QARN_DECLARE(CheckQuestStatus);

public:
    int questID = 0;

    bool Check() override;
    std::string GetInfoText() override;
};

/// Tests the status of a task.
class CheckQuestTaskStatus : public BaseQuestCheck {
    QARN_DECLARE(CheckQuestTaskStatus);

public:
    int taskID = 0;

    bool Check() override;
    std::string GetInfoText() override;
};

/// Tests whether any quest of a type has a status.
class CheckQuestTypeStatus : public BaseQuestCheck {
    QARN_DECLARE(CheckQuestTypeStatus);

public:
    int typeID = 0;
    bool useSubTypes = true;

    bool Check() override;
    std::string GetInfoText() override;
};

/// Conditions on the quest log.
class QuestCondition : public BaseData {
    QARN_DECLARE(QuestCondition);

public:
    Needed neededQuestTypes = Needed::All;
    List<Ref<CheckQuestTypeStatus>> questTypeStatus;
    Needed neededQuests = Needed::All;
    List<Ref<CheckQuestStatus>> questStatus;
    Needed neededTasks = Needed::All;
    List<Ref<CheckQuestTaskStatus>> taskStatus;

    bool Has() const { return !questTypeStatus.IsEmpty() || !questStatus.IsEmpty() || !taskStatus.IsEmpty(); }
    bool Check() const;
    /// Why the condition fails, for the play trace, or nothing where it holds: `questStatus 0 (Active: Wolves) fails`,
    /// or `none of questStatus holds` where one of them is needed.
    std::string Failure() const;
};

}  // namespace QarnFramework
