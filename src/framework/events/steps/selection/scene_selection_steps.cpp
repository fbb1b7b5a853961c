#include "framework/events/steps/selection/scene_selection_steps.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SelectWorldObjectStep, BaseSelectionStep) {
    QARN_STORED(all, usedObject, useFilter, condition);
}

QARN_CLASS(SelectComponentStep, BaseSelectionStep) {
    QARN_STORED(name, all, usedObject, useFilter, condition);
}

QARN_CLASS(SelectGUIDStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, changeType, guid, searchCombatant, searchAbility, searchItem, searchWeapon,
                searchEquippedWeapon, searchArmor, searchEquippedArmor, searchAIBehaviour, searchAIRuleset,
                searchCraftingRecipe, usedObject);
}

QARN_CLASS(SelectIDStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, changeType, id, searchCombatant, searchAbility, searchItem, searchWeapon,
                searchEquippedWeapon, searchArmor, searchEquippedArmor, searchAIBehaviour, searchAIRuleset,
                searchCraftingRecipe, usedObject);
}

QARN_CLASS(SelectQuestStep, BaseSelectionStep) {
    QARN_STORED(useAvailableQuests, ignoreRequirements, addInactive, addActive, addFinished, addFailed, limitQuestType,
                questTypeID, useSubTypes);
}

QARN_CLASS(SelectSelectedDataStep, BaseEventCheckStep) {
    QARN_STORED(storeSelectedData, changeType, sourceSelectedData, selectionType, remove);
}

}  // namespace QarnFramework::Events::Steps
