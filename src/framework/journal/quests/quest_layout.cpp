#include "framework/journal/quests/quest_layout.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(QuestLayout, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED_WITH(rewardText, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemRewardText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskText, Per(QarnDataType::Language));
    QARN_STORED_WITH(inactiveText, Per(QarnDataType::Language));
    QARN_STORED_WITH(finishedText, Per(QarnDataType::Language));
    QARN_STORED_WITH(failedText, Per(QarnDataType::Language));
    QARN_STORED_WITH(reqText, Per(QarnDataType::Language));
    QARN_STORED(useTitle, rewardSepLine, rewardSeparator, useItemReward, taskSepLine, taskSeparator, useInactive,
                useFinished, useFailed, reqSepLine, reqSeparator);
}

}  // namespace QarnFramework
