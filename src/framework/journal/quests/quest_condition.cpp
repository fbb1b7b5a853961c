#include "framework/journal/quests/quest_condition.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CheckQuestStatus, BaseQuestCheck) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
}

QARN_CLASS(CheckQuestTaskStatus, BaseQuestCheck) {
    QARN_STORED_WITH(taskID, Id(QarnDataType::QuestTask));
}

QARN_CLASS(CheckQuestTypeStatus, BaseQuestCheck) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::QuestType));
    QARN_STORED(useSubTypes);
}

QARN_CLASS(BaseQuestCheck, BaseData) {
    QARN_STORED(isValid, type);
}

QARN_CLASS(QuestCondition, BaseData) {
    QARN_STORED(neededQuestTypes, questTypeStatus, neededQuests, questStatus, neededTasks, taskStatus);
}

}  // namespace QarnFramework
