#include "framework/items/trade/shop_stock.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ShopItem, ShopBaseItem) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
}

QARN_CLASS(ShopWeapon, ShopBaseItem) {
    QARN_STORED_WITH(equipID, Id(QarnDataType::Weapon));
    QARN_STORED(level);
}

QARN_CLASS(ShopArmor, ShopBaseItem) {
    QARN_STORED_WITH(equipID, Id(QarnDataType::Armor));
    QARN_STORED(level);
}

QARN_CLASS(ShopAIBehaviour, ShopBaseItem) {
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
}

QARN_CLASS(ShopAIRuleset, ShopBaseItem) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
}

QARN_CLASS(ShopCraftingRecipe, ShopBaseItem) {
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
}

QARN_CLASS(ShopQuest, ShopBaseItem) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_STORED(ignoreRequirements);
}

QARN_CLASS(ShopBaseItem, BaseData) {
    QARN_STORED(chance, limitQuantity, quantityValue, overridePrice, priceValue, useVariableConditions,
                variableCondition);
}

QARN_CLASS(ShopAbility, ShopBaseItem) {
    QARN_STORED(ability, isGroupAbility);
}

QARN_CLASS(ShopCombatant, ShopBaseItem) {
    QARN_STORED(combatant);
}

QARN_CLASS(ShopData, Managed) {
    QARN_HOLDS(items);
}

}  // namespace QarnFramework
