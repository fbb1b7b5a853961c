#include "framework/combatants/abilities/ability.h"

#include "framework/combatants/core/type_tree_data.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(PassiveAbility, BaseData) {
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED(bonus, effectUseAbilityVariables, autoEffects);
}

QARN_CLASS(AbilityLevel, BaseData) {
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(lvlPoints, addGameEvent, removeGameEvent, buyPriceValue, ownDescription, active, passive,
                variableUsePrevious, variableSettings);
}

QARN_CLASS(Ability, BaseLanguageData) {
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(ownDamageType, hidden, useableIn, allowLvlChange, allowDeadUser, selectionKeepOpen, ownSelection,
                useScreenCombatant, lvlType, ownNumberFormat, levelFormat, ownBattleInfoText, battleInfoText,
                ownNotifications, abilityLearned, abilityForgotten, groupAbilityLearned, groupAbilityForgotten,
                ownConsoleAddAction, consoleAddAction, ownConsoleAction, consoleAction, ownConsoleCast, consoleCast,
                ownConsoleCastCancel, consoleCastCancel, ownConsoleLearning, consoleLearning, ownConsoleGroupLearning,
                consoleGroupLearning);
    QARN_STORED(ownConsoleForgetting, consoleForgetting, ownConsoleGroupForgetting, consoleGroupForgetting,
                ownConsoleLevelUp, consoleLevelUp, portrait, customEvent, level);
    QARN_HOLDS(dummyShortcut);
}

QARN_CLASS(AbilityType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
}

}  // namespace QarnFramework
