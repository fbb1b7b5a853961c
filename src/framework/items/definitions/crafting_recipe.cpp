#include "framework/items/definitions/crafting_recipe.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CraftingRecipe, KnowledgeDefinition) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::CraftingType));
    QARN_STORED(consume, useChance, chance, failGameEvent, failEventWait, useCriticalChance, criticalChance, channel,
                successClip, failClip, criticalClip, successVolume, failVolume, criticalVolume, useRequirements,
                requirement, preGameEvent, preEventPerItem, preEventRequirement, ingredientShowNotification,
                ingredientShowConsole, ingredientGameEvent, ingredientEventWait, ingredientEventPerItem, ingredient,
                outcomeShowNotification, outcomeShowConsole, outcomeGameEvent, outcomeEventWait, outcomeEventPerItem);
    QARN_STORED(outcome, critOutcomeShowNotification, critOutcomeShowConsole, critOutcomeGameEvent,
                critOutcomeEventWait, critOutcomeEventPerItem, critOutcome, ownLayout, layout, ownNotifications,
                learnedNotification, forgottenNotification, finishedNotification, failedNotification,
                ownConsoleLearning, consoleLearning, ownConsoleForgetting, consoleForgetting);
}

}  // namespace QarnFramework
