#include "framework/battle/ai/ai_slot.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AIBehaviourSlotSetting, AISlotSetting) {
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
}

QARN_CLASS(AIRulesetSlotSetting, AISlotSetting) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
}

QARN_CLASS(AISlot, Managed) {
    QARN_HOLDS(content);
}

QARN_CLASS(AIBehaviourSlot, AISlot) {}

QARN_CLASS(AIRulesetSlot, AISlot) {}

QARN_CLASS(AISlotSetting, BaseData) {
    QARN_STORED(unequip, collect, fromCollection);
}

}  // namespace QarnFramework
