#include "framework/combatants/status/status_rewards.h"

#include "framework/core/data_type.h"
#include "framework/values/variables/value_helper.h"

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

int LevelDifferenceFactor::GetExperience(int exp) {
    return ToInt(ValueHelper::GetRounded(factor * static_cast<float>(exp), rounding));
}

}  // namespace QarnFramework
