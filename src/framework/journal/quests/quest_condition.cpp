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

namespace {

/// All or one of the checks; a list without checks passes.
template <class Check>
bool ChecksHold(Needed needed, const List<Ref<Check>>& checks) {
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
    return needed == Needed::All;
}

}  // namespace

bool QuestCondition::Check() const {
    return ChecksHold(neededQuestTypes, questTypeStatus) && ChecksHold(neededQuests, questStatus) &&
           ChecksHold(neededTasks, taskStatus);
}

}  // namespace QarnFramework
