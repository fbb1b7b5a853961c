#include "framework/battle/ai/ai_definition.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AIDefinition, KnowledgeDefinition) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AIType));
    QARN_STORED(useQuantity, chanceValue, moveAIChangeOnUse, moveAIChange, singleEquip, useEquipRequirements,
                autoUnequip, equipRequirement, useUserRequirements, userRequirement, ownNotifications,
                addedNotification, removedNotification, ownConsoleAdd, consoleAdd, ownConsoleRemove, consoleRemove);
}

QARN_CLASS(AIBehaviour, AIDefinition) {
    QARN_STORED(battleAI);
}

QARN_CLASS(AIRuleset, AIDefinition) {
    QARN_STORED(rule);
}

}  // namespace QarnFramework
