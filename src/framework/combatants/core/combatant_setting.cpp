#include "framework/combatants/core/combatant_setting.h"

#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data_type.h"
#include "framework/core/notify.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantSetting, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(startClassID, Id(QarnDataType::Class));
    QARN_STORED_WITH(startValue, Per(QarnDataType::StatusValue));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED_WITH(defenceAttributeID, Per(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(actionCombo, Id(QarnDataType::ActionCombo));
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED_WITH(logTextID, Id(QarnDataType::LogText));
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
    QARN_STORED(battleGroupSizeChange, ownNumberFormat, levelFormat, classLevelFormat, buyPriceValue, model,
                setObjectName, conditionalModel, battleSound, portraitSet, useObjectVariables,
                useObjectVariableDescription, objectVariables, ownConsoleAddDefend, consoleAddDefend, ownConsoleDefend,
                consoleDefend, ownConsoleAddEscape, consoleAddEscape, ownConsoleEscape, consoleEscape,
                ownConsoleAddDeath, consoleAddDeath, ownConsoleDeath, consoleDeath, ownConsoleAddNone, consoleAddNone,
                ownConsoleNone, consoleNone, ownConsoleAddChangeMember);
    QARN_STORED(consoleAddChangeMember, ownConsoleChangeMember, consoleChangeMember, ownConsoleAddJoinBattle,
                consoleAddJoinBattle, ownConsoleJoinBattle, consoleJoinBattle, ownConsoleAddGridMove,
                consoleAddGridMove, ownConsoleGridMove, consoleGridMove, ownConsoleLevelUp, consoleLevelUp,
                ownConsoleLevelUpClass, consoleLevelUpClass, ownConsoleJoinGroup, consoleJoinGroup,
                ownConsoleLeaveGroup, consoleLeaveGroup, blockNotificationsStatusValue, blockNotificationsStatusEffect,
                blockFlyingTextsAttributeImmunity, blockFlyingTextsLevelUp, blockFlyingTextsCastCancel,
                blockFlyingTextsMiss, blockFlyingTextsBlocking, ownPlayerGroupNotifications, playerGroupNotifications,
                textCode, eventSettings);
    QARN_STORED(startLevel, canLevelUp, startClassLevel, canLevelUpClass, notScanable, noBestiaryEntry,
                noStatusDevelopment, randomSVBonusType, svBonusCount, randomSVBonus, useExpReward, expReward,
                normalSVReward, fieldStatusChange, battleStatusChange, bonus, autoEffects, ownLvlUp, lvlUp, baseAttack,
                counterAttack, autoAttack, abilityDevelopment, replaceDefaultActionCombos, itemDrop, lootOrigin,
                lootRandom, ownEquipment, equipment, startEquipment);
    QARN_STORED(stealContent, ownBM, battleMenu, ownCounterChance, counterChance, ownBlockChance, blockChance,
                ownEscapeChance, escapeChance, ownActionTime, actionTime, ownExperienceFactor, experienceFactor,
                ownAutoStartBattles, autoStartBattles, battleAnimation, ownGridMoveRange, gridMoveRange,
                ownGridMoveHeightLimit, gridMoveHeightLimit, useGridCellSize, gridCellSize, noRevive, leaveOnDeath,
                deathKeepModel, removeFromBattle, sympathyChange, learnLog, completeLog, logShowConsole);
    QARN_STORED(deathVarOrigin, variables, aiControlled, aiControlledPlayer, notControllable, aiStartBlocked,
                aiAutoTarget, aiNearestTarget, attackLastTarget, attackGroupTarget, attackIndividualTarget,
                aggressionType, aggressionNotifyGroup, aggressionReactGroup, aggressionNotifyFaction,
                aggressionReactFaction, aggressionNotifyRangeGroup, aggressionNotifyRangeFaction, limitAIRange, aiRange,
                aiTimeout, ownAIDecisionTime, aiDecisionTime, aiBehaviour, aiBehaviourSlot, aiRulesetSlot,
                useClassShortcuts, ownShortcutListCount, shortcutListCount, replaceDefaultShortcuts);
    QARN_STORED(defaultShortcut, replaceDefaultAutoAddSlots, autoAddShortcuts, replaceDefaultAutoArrangeSlots,
                autoArrangeShortcuts, animationSystem, animationCustomName, useBattleAnims, ownAutoAnimation,
                autoAnimation, moveSettings);
    QARN_HOLDS(dummyVariables);
}

}  // namespace QarnFramework
