#include "framework/items/definitions/item.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(Item, GoodsDefinition) {
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(learnAbilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(useAbilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_STORED_WITH(logTextID, Id(QarnDataType::LogText));
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(ownDamageType, hidden, initGameEvent, modelSettings, useableIn, allowDeadUser, consumeShowNotification,
                consumeShowConsole, revive, scanTarget, scanIgnoreNotScanable, scanIgnoreNoEntry, selectionKeepOpen,
                useScreenCombatant, itemAbility, isGroupAbility, actionType, abilityLevel, abilityShowNotification,
                abilityShowConsole, variables, addItems, addRandomItem, itemsShowNotification, itemsShowConsole, items,
                learnRecipe, recipeQuantity, recipeShowNotification, recipeShowConsole);
    QARN_STORED(learnLog, completeLog, logShowConsole, ownTurnActionCost, turnActionCostSetting, ownPhaseActionCost,
                phaseActionCostSetting, ownCastTime, castTime, reuseType, reuseScope, reuseAfter, ownDelay, useDelay,
                delayTime, callGlobalEvent, changeClass, classChange, setRandomBattleFactor, randomBattleFactor,
                randomBattleFactorTime, turnBasedOrderChanges, changeTimebar, timebarChangeOperator, timebarChange,
                timebarChangeRounding, changeActionsPerTurn, changeUsedActionsPerTurn, actionsPerTurnChangeOperator,
                actionsPerTurnChange);
    QARN_STORED(actionsPerTurnChangeRounding, equipmentPartChange, useStartAnimation, useEndAnimation, battleAnimation,
                activationTags, ddActivation, targetSettings, useRequirements, requirement, consume, autoConsumeType,
                useCost, itemShowNotification, itemShowConsole, itemConsume, userChange, targetChange, variableSettings,
                ownBattleInfoText, battleInfoText, ownConsoleAddAction, consoleAddAction, ownConsoleAction,
                consoleAction, ownConsoleCast, consoleCast, ownConsoleCastCancel, consoleCastCancel);
    QARN_HOLDS(descriptionInstance);
}

}  // namespace QarnFramework
