#include "framework/gui/contents/mark_new_content.h"

namespace QarnFramework {

QARN_CLASS(MarkNewContent, BaseData) {
    QARN_STORED(markType, unmarkType);
}

QARN_CLASS(MarkNewContentSettings, BaseData) {
    QARN_STORED(markNewContent, ownAbility, ability, ownAbilityTree, abilityTree, ownAIBehaviour, aiBehaviour,
                ownAIRuleset, aiRuleset, ownArmor, armor, ownBestiary, bestiary, ownCraftingRecipe, craftingRecipe,
                ownItem, item, ownLog, log, ownQuest, quest, ownResearchTree, researchTree, ownShop, shop, ownWeapon,
                weapon);
}

}  // namespace QarnFramework
