#include "framework/events/steps/selection/combatant_content_steps.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SelectCombatantStep, BaseSelectionStep) {
    QARN_STORED(allCombatants, combatantScope, useRandom, selectCombatant, usedObject, useRequirements, isEnemy,
                enemyObject, requirement);
}

QARN_CLASS(SelectAbilityStep, BaseSelectionStep) {
    QARN_STORED(createAbility, allAbilities, useableIn, addTemporary, limitAbilityType, abilityTypeID, useSubTypes,
                ability, allCombatants, combatantScope, usedObject);
}

QARN_CLASS(SelectBaseAttackStep, BaseSelectionStep) {
    QARN_STORED(attackScope, attackIndex, allCombatants, combatantScope, usedObject);
}

QARN_CLASS(SelectCounterAttackStep, BaseSelectionStep) {
    QARN_STORED(allCombatants, combatantScope, usedObject);
}

QARN_CLASS(SelectEquipmentStep, BaseSelectionStep) {
    QARN_STORED(fromWorldObject, fromObject, selectViewerObject, allEquipment, equipmentPartID, limitItemType,
                itemTypeID, useSubTypes, allCombatants, combatantScope, usedObject, useFilter, condition);
}

QARN_CLASS(SelectItemStep, BaseSelectionStep) {
    QARN_STORED(createItem, allItems, inventoryAccess, limitItemType, itemTypeID, useSubTypes, item, allCombatants,
                combatantScope, usedObject, useFilter, condition);
}

QARN_CLASS(SelectShortcutSlotStep, BaseSelectionStep) {
    QARN_STORED(isGroupShortcut, listIndex, startIndex, endIndex, allCombatants, combatantScope, usedObject);
}

QARN_CLASS(SelectLootStep, BaseSelectionStep) {
    QARN_STORED(looterObject, usedObject, useLoot, lootID);
}

}  // namespace QarnFramework::Events::Steps
