#include "framework/journal/quests/quest_task_requirements.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(QuestItemRequirement, BaseData) {
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(type, level, quantity, collect, allowRemove, allowOvercount);
}

QARN_CLASS(QuestEnemyKillRequirement, BaseData) {
    QARN_STORED_WITH(combatantTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(useCombatantType, allowSubTypes, quantity, allowOvercount);
}

QARN_CLASS(QuestCountRequirement, BaseData) {
    QARN_STORED_WITH(sceneObjectID, Id(QarnDataType::SceneObject));
    QARN_STORED(tag, targetCount, allowOvercount);
}

QARN_CLASS(QuestTaskRequirements, BaseData) {
    QARN_STORED_WITH(finishedTask, Id(QarnDataType::QuestTask));
    QARN_STORED(finishedTasksNeeded, itemsNeeded, item, enemyKillsNeeded, enemyKill, countsNeeded, count, variables);
}

}  // namespace QarnFramework
