#include "framework/combatants/status/status_rewards.h"

namespace QarnFramework {

QARN_CLASS(ExperienceReward, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(NormalStatusValueReward, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
