#include "framework/combatants/status/status_rewards.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ExperienceReward, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(rewardValue, useChance, chance);
}

QARN_CLASS(NormalStatusValueReward, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(rewardValue, useChance, chance, wholeGroup, onlyBattleGroup, split);
}

QARN_CLASS(LevelDifferenceFactor, BaseData) {
    QARN_STORED(levelDifference, factor, rounding);
}

QARN_CLASS(CombatantExperienceReward, ExperienceReward) {
    QARN_STORED(forKiller);
}

}  // namespace QarnFramework
