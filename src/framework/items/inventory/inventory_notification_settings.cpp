#include "framework/items/inventory/inventory_notification_settings.h"

namespace QarnFramework {

QARN_CLASS(InventoryNotificationSettings, BaseData) {
    QARN_STORED(queue, full, itemAdded, itemRemoved, weaponAdded, weaponRemoved, armorAdded, armorRemoved,
                currencyAdded, currencyRemoved, aiBehaviourAdded, aiBehaviourRemoved, aiRulesetAdded, aiRulesetRemoved,
                recipeLearned, recipeForgotten, recipeFinished, recipeFailed, weaponIncreaseDurability,
                weaponDecreaseDurability, weaponOutwornDurability, armorIncreaseDurability, armorDecreaseDurability,
                armorOutwornDurability, abilityLearned, abilityForgotten, groupAbilityLearned, groupAbilityForgotten,
                researchTreeAdded, researchTreeRemoved);
    QARN_STORED(researchStarted, researchCanceled, researchFinished);
}

}  // namespace QarnFramework
