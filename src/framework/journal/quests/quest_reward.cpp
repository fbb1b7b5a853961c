#include "framework/journal/quests/quest_reward.h"

namespace QarnFramework {

QARN_CLASS(QuestExperienceReward, ExperienceReward) {
    QARN_STORED(wholeGroup, onlyBattleGroup, split);
}

QARN_CLASS(QuestReward, BaseData) {
    QARN_STORED(experience, normalSV, item);
}

}  // namespace QarnFramework
