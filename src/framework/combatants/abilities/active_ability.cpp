#include "framework/combatants/abilities/active_ability.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AbilityCombo, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(limitTime, time);
}

QARN_CLASS(ActiveAbility, BaseData) {
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(targetSettings, availableTime, revive, counterable, reflectable, scanTarget, scanIgnoreNotScanable,
                scanIgnoreNoEntry, endTurn, timebarUse, ownTurnActionCost, turnActionCostSetting, ownPhaseActionCost,
                phaseActionCostSetting, useHitChance, useUserHitChance, hitChance, missGameEvent, userMissGameEvent,
                hasCritical, criticalChance, ownCastTime, castTime, reuseType, reuseScope, reuseAfter, useDelay,
                delayTime, callGlobalEvent, changeClass);
    QARN_STORED(classChange, setRandomBattleFactor, randomBattleFactor, randomBattleFactorTime, turnBasedOrderChanges,
                changeTimebar, timebarChangeOperator, timebarChange, timebarChangeRounding, changeActionsPerTurn,
                changeUsedActionsPerTurn, actionsPerTurnChangeOperator, actionsPerTurnChange,
                actionsPerTurnChangeRounding, stealChance, useStartAnimation, useEndAnimation, battleAnimation,
                activationTags, ddActivation, useRequirements, requirement, abilityCombo, autoConsumeType, useCount,
                useCost, itemShowNotification, itemShowConsole, itemConsume, userChangeTargetHitOnly);
    QARN_STORED(userChange, targetChange, userCriticalChange, targetCriticalChange);
}

QARN_CLASS(UseCountSettings, BaseData) {
    QARN_STORED(use, onlyInBattle, allowOvercount, maxUses, resetOnBattleStart, resetOnBattleEnd, resetOnTurnStart,
                resetOnTurnEnd);
}

}  // namespace QarnFramework
