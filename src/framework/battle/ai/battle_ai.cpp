#include "framework/battle/ai/battle_ai.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BattleAISelection, BaseData) {
    QARN_STORED_WITH(battleAI, Id(QarnDataType::BattleAI));
    QARN_STORED(chanceValue, useRequirements, requirement);
}

QARN_CLASS(BattleAI, BaseNode) {
    QARN_STORED(name, clearFoundTargets, startIndex, step);
}

}  // namespace QarnFramework
