#include "framework/combatants/effects/status_effect_setting.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectSetting, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
    QARN_STORED(priority, hidden, saveGame, stackable, endStackOnDuration, recastOnStack, setMaxStack, maxStack,
                useHitChance, hitChance, blockAllActions, stopMovement, forceAIControlled, autoAttack, attackAllies,
                blockAttack, blockDefend, blockEscape, blockEquipmentChange, blockCommand, reflectAbilities,
                noTurnOrderChange, noTurnRemove, blockAbilities, blockAbilityUse, blockItems, blockItemUse,
                setAtkAttribute, setDefAttribute, endAfter);
    QARN_STORED(endAfterDuration, endAfterTimeInBattle, endAfterTimeInField, endUserExtraTurn, endChance, effectRecast,
                endWithBattle, endOnAttack, endOnDeath, endOnAbilities, endOnAbilityUse, endOnItems, endOnItemUse,
                endCast, useEndAction, endActionChange, endAction, endActionBlockBattleCamera, condition, effectEvent,
                blockChangesAttacks, blockChangesAbilities, blockAbilityChanges, blockChangesItems, blockItemChanges,
                bonus, autoEffects, autoApply, applyNeeded, applyRequirement);
    QARN_STORED(autoRemove, removeNeeded, removeRequirement, model, ownAnims, ownAnimsBattle, ownFlyingText, flyingText,
                ownConsoleApply, consoleApply, ownConsoleReapply, consoleReapply, ownConsoleMiss, consoleMiss,
                ownConsoleRemove, consoleRemove);
}

QARN_CLASS(StatusEffectType, BaseLanguageData) {}

}  // namespace QarnFramework
