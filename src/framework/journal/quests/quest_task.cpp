#include "framework/journal/quests/quest_task.h"

namespace QarnFramework {

QARN_CLASS(QuestTask, Managed) {
    QARN_HOLDS(quest, setting);
}

}  // namespace QarnFramework
