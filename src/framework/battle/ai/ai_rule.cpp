#include "framework/battle/ai/ai_rule.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AIRuleBlockAbility, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(blockAllAbilities, blockAllAbilityTypes);
}

QARN_CLASS(AIRuleBlockItem, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(blockAllItems, blockAllItemTypes);
}

QARN_CLASS(AIRuleAction, BaseData) {
    QARN_STORED(actionSettings, blockBattleCamera);
}

QARN_CLASS(AIRuleBattleAI, BaseData) {
    QARN_STORED(battleAI);
}

QARN_CLASS(AIRuleTarget, BaseData) {
    QARN_STORED(bindToRuleset, targetType, memberSelection, useTargetRequirements, isUseRequirement, targetRequirement);
}

QARN_CLASS(AIRuleMoveAI, BaseData) {
    QARN_STORED(moveAIChangeOnUse, moveAIChange);
}

QARN_CLASS(AIRule, BaseData) {
    QARN_STORED(type, action, battleAI, blockAbility, blockItem, target, moveAI);
}

}  // namespace QarnFramework
