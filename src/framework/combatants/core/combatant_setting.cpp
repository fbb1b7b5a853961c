/*
 * Defines what a kind of combatant is made of and answers the questions its instances ask of that
 * definition. The class declaration ties the stored fields to their data types and explains each
 * one; the methods below it then choose between the combatant's own settings and the game-wide
 * ones, build texts, portraits and prices, pick the model to spawn, and draw random bonuses. On
 * death, DoDeathChanges teaches logs and changes variables in the store that the definition names.
 * Most methods only read the definition and write into objects passed by the caller;
 * DummyVariables is the one that fills a cached store here.
 */
#include "framework/combatants/core/combatant_setting.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/notify.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(CombatantSetting, BaseLanguageData) {
    // The data type given with an id field says which registry the number points into: typeID is
    // looked up among the combatant types, startClassID among the classes.
    QARN_STORED_WITH(typeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(startClassID, Id(QarnDataType::Class));
    // Per marks a list with one entry for each item of the data type, so the position in the list
    // stands for the item. OnDefaults sizes defenceAttributeID and money in this way.
    QARN_STORED_WITH(startValue, Per(QarnDataType::StatusValue));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED_WITH(defenceAttributeID, Per(QarnDataType::DefenceAttributes));
    // The string names the field inside each entry that holds the attribute's id, so it has to
    // follow when that field is renamed.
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
    // Named apart from the stored fields: it is a cache that DummyVariables can fill again from
    // objectVariables.
    QARN_HOLDS(dummyVariables);
    // ItemTypeID uses the type found under this id without testing it, so the id must name an
    // existing combatant type.
    QARN_MEANS(typeID,
               "Its combatant type, which requirements, quest tasks and the bestiary ask for and text codes name; the "
               "type's item type lists it in shops.");
    QARN_MEANS(
        battleGroupSizeChange,
        "While it is in its group's battle group, the battle group holds this many more members, or fewer below 0.");
    // One switch covers both formats. Turning it on to change the level format also takes
    // classLevelFormat out of the shared settings, so both patterns need a value.
    QARN_MEANS(ownNumberFormat,
               "Writes its level by `levelFormat` and its class level by `classLevelFormat` in place of the text "
               "display settings' formats.");
    QARN_MEANS(levelFormat, "The number pattern of its level, with `ownNumberFormat`.");
    QARN_MEANS(classLevelFormat, "The number pattern of its class level, with `ownNumberFormat`.");
    // GetBuyPrice evaluates it without testing for null, so it has to be set before a price is
    // asked for.
    QARN_MEANS(buyPriceValue,
               "What it costs where a shop or a menu sells the combatant, worked out for the buyer; never below 0.");
    QARN_MEANS(
        model,
        "The model spawned for it in scenes and shown in its portraits, unless one of `conditionalModel` applies.");
    QARN_MEANS(setObjectName, "Names its spawned model after the combatant.");
    // The order of the entries is their priority, and GetModel reports the position of the one
    // chosen. Moving an entry changes both which model wins and the index that callers receive.
    QARN_MEANS(conditionalModel,
               "Models used in place of `model` while their conditions hold; the first that holds wins.");
    QARN_MEANS(
        battleSound,
        "The sounds it plays by sound type when steps and actions ask for one; its equipment's sounds come first.");
    // GetPortrait takes the position in this list as its set index; an index without an entry
    // gives no portrait.
    QARN_MEANS(portraitSet, "Sets of portraits; the combatant shows one set, chosen at random or by an event.");
    QARN_MEANS(controlMap, "Control maps that hold while it is the player; its class's maps are added.");
    QARN_MEANS(useObjectVariables,
               "Gives its spawned model the variables of `objectVariables`, which then belong to the combatant.");
    // Filled from the starting values in objectVariables, not from those of a living combatant,
    // because the description belongs to the definition.
    QARN_MEANS(useObjectVariableDescription, "Fills variable codes in its description from its object variables.");
    QARN_MEANS(objectVariables, "The object variables and their starting values, with `useObjectVariables`.");
    QARN_MEANS(ownConsoleAddDefend,
               "Writes `consoleAddDefend` when it chooses to defend, in place of the console settings' line.");
    QARN_MEANS(consoleAddDefend, "The console line when it chooses to defend, with `ownConsoleAddDefend`.");
    QARN_MEANS(ownConsoleDefend, "Writes `consoleDefend` when it defends, in place of the console settings' line.");
    QARN_MEANS(consoleDefend, "The console line when it defends, with `ownConsoleDefend`.");
    QARN_MEANS(ownConsoleAddEscape,
               "Writes `consoleAddEscape` when it chooses to escape, in place of the console settings' line.");
    QARN_MEANS(consoleAddEscape, "The console line when it chooses to escape, with `ownConsoleAddEscape`.");
    QARN_MEANS(ownConsoleEscape,
               "Writes `consoleEscape` when it tries to escape, in place of the console settings' line.");
    QARN_MEANS(consoleEscape, "The console line when it tries to escape, with `ownConsoleEscape`.");
    QARN_MEANS(ownConsoleAddDeath,
               "Writes `consoleAddDeath` when its death action is chosen, in place of the console settings' line.");
    QARN_MEANS(consoleAddDeath, "The console line when its death action is chosen, with `ownConsoleAddDeath`.");
    QARN_MEANS(ownConsoleDeath,
               "Writes `consoleDeath` when it dies in battle, in place of the console settings' line.");
    QARN_MEANS(consoleDeath, "The console line when it dies in battle, with `ownConsoleDeath`.");
    QARN_MEANS(ownConsoleAddNone,
               "Writes `consoleAddNone` when it chooses to do nothing, in place of the console settings' line.");
    QARN_MEANS(consoleAddNone, "The console line when it chooses to do nothing, with `ownConsoleAddNone`.");
    QARN_MEANS(ownConsoleNone, "Writes `consoleNone` when it does nothing, in place of the console settings' line.");
    QARN_MEANS(consoleNone, "The console line when it does nothing, with `ownConsoleNone`.");
    QARN_MEANS(ownConsoleAddChangeMember,
               "Writes `consoleAddChangeMember` when a change of members is chosen for it, in place of the console "
               "settings' line.");
    QARN_MEANS(consoleAddChangeMember,
               "The console line when a change of members is chosen, with `ownConsoleAddChangeMember`.");
    QARN_MEANS(
        ownConsoleChangeMember,
        "Writes `consoleChangeMember` when it is swapped with another member, in place of the console settings' line.");
    QARN_MEANS(consoleChangeMember,
               "The console line when it is swapped with another member, with `ownConsoleChangeMember`.");
    QARN_MEANS(
        ownConsoleAddJoinBattle,
        "Writes `consoleAddJoinBattle` when its joining the battle is chosen, in place of the console settings' line.");
    QARN_MEANS(consoleAddJoinBattle,
               "The console line when its joining the battle is chosen, with `ownConsoleAddJoinBattle`.");
    QARN_MEANS(ownConsoleJoinBattle,
               "Writes `consoleJoinBattle` when it joins a running battle, in place of the console settings' line.");
    QARN_MEANS(consoleJoinBattle, "The console line when it joins a running battle, with `ownConsoleJoinBattle`.");
    QARN_MEANS(ownConsoleAddGridMove,
               "Writes `consoleAddGridMove` when it chooses a grid move, in place of the console settings' line.");
    QARN_MEANS(consoleAddGridMove, "The console line when it chooses a grid move, with `ownConsoleAddGridMove`.");
    QARN_MEANS(ownConsoleGridMove,
               "Writes `consoleGridMove` when it moves on the battle grid, in place of the console settings' line.");
    QARN_MEANS(consoleGridMove, "The console line when it moves on the battle grid, with `ownConsoleGridMove`.");
    QARN_MEANS(ownConsoleLevelUp,
               "Writes `consoleLevelUp` when it gains a level, in place of the console settings' line.");
    QARN_MEANS(consoleLevelUp, "The console line when it gains a level, with `ownConsoleLevelUp`.");
    QARN_MEANS(ownConsoleLevelUpClass,
               "Writes `consoleLevelUpClass` when its class gains a level, in place of the console settings' line.");
    QARN_MEANS(consoleLevelUpClass, "The console line when its class gains a level, with `ownConsoleLevelUpClass`.");
    QARN_MEANS(ownConsoleJoinGroup,
               "Writes `consoleJoinGroup` when it joins the player's group, in place of the console settings' line.");
    QARN_MEANS(consoleJoinGroup, "The console line when it joins the player's group, with `ownConsoleJoinGroup`.");
    QARN_MEANS(ownConsoleLeaveGroup,
               "Writes `consoleLeaveGroup` when it leaves the player's group, in place of the console settings' line.");
    QARN_MEANS(consoleLeaveGroup, "The console line when it leaves the player's group, with `ownConsoleLeaveGroup`.");
    QARN_MEANS(blockNotificationsStatusValue, "Shows no flying texts when its status values change.");
    QARN_MEANS(blockNotificationsStatusEffect, "No flying texts show as status effects are put on it or taken off.");
    QARN_MEANS(blockFlyingTextsAttributeImmunity, "Shows no flying text when an attribute it is immune to strikes it.");
    QARN_MEANS(blockFlyingTextsLevelUp, "Shows no flying text when it or its class gains a level.");
    QARN_MEANS(blockFlyingTextsCastCancel, "Shows no flying text when its cast is cancelled.");
    QARN_MEANS(blockFlyingTextsMiss, "Shows no flying text when a use misses it.");
    QARN_MEANS(blockFlyingTextsBlocking, "Shows no flying text when it blocks a use.");
    QARN_MEANS(ownPlayerGroupNotifications,
               "Shows `playerGroupNotifications` when it joins or leaves the player's group, in place of the game "
               "settings' notices.");
    QARN_MEANS(playerGroupNotifications,
               "The notices when it joins or leaves the player's group, with `ownPlayerGroupNotifications`.");
    QARN_MEANS(textCode, "Text codes of its own that are replaced in texts about it.");
    QARN_MEANS(eventSettings,
               "Events it starts of its own: as it is set up, as its model spawns, and the custom events that steps "
               "and menus can start by key.");
    QARN_MEANS(startLevel, "The level it starts with when it is made.");
    QARN_MEANS(canLevelUp, "It can gain levels through experience; off, its level stays.");
    // Also the class that the description's class codes refer to. If it is not found, those codes
    // stay in the text as written.
    QARN_MEANS(startClassID, "The class it starts with.");
    QARN_MEANS(startClassLevel, "The class level it starts with.");
    QARN_MEANS(canLevelUpClass, "Its class can gain levels through class experience.");
    QARN_MEANS(notScanable, "It cannot be scanned into the bestiary, unless a use ignores this.");
    QARN_MEANS(noBestiaryEntry, "Meeting or defeating it adds no bestiary entry, unless a use ignores this.");
    QARN_MEANS(
        noStatusDevelopment,
        "Its status values start at `startValue` in place of following `statusDevelopmentID` from level to level.");
    QARN_MEANS(startValue, "Each status value's start, with `noStatusDevelopment`.");
    QARN_MEANS(statusDevelopmentID, "The status development its status values follow as it gains levels.");
    QARN_MEANS(randomSVBonusType,
               "Which of `randomSVBonus` it gets as it is made: all of them, `svBonusCount` drawn at random, or the "
               "first `svBonusCount` that succeed.");
    // Has no effect when all bonuses are given. For the other two kinds, 0 or less gives none.
    QARN_MEANS(svBonusCount, "How many of `randomSVBonus` it gets, by `randomSVBonusType`.");
    // The order matters when the first successful ones are taken, since the list is then tried
    // from the front and left as soon as enough have succeeded.
    QARN_MEANS(randomSVBonus, "Random bonuses to its status values, each with its own chance, drawn as it is made.");
    QARN_MEANS(
        useExpReward,
        "Gives `expReward` as experience when it is defeated; off, the experience values it holds itself are given.");
    QARN_MEANS(
        expReward,
        "Experience given for defeating it, each to its status value and by its own chance, with `useExpReward`.");
    QARN_MEANS(normalSVReward,
               "Other status values given for defeating it, each by its own chance, split by the battle end settings.");
    QARN_MEANS(fieldStatusChange, "Status values that change over time outside battle.");
    QARN_MEANS(battleStatusChange, "Status values that change over time in battle.");
    // Holds one number for each defence attribute, by position; a new definition starts with 0
    // everywhere.
    QARN_MEANS(defenceAttributeID, "Which set of each defence attribute it uses.");
    QARN_MEANS(atkAttrStart, "Its own start for attack attributes, in place of its class's.");
    QARN_MEANS(defAttrStart, "Its own start for defence attributes, in place of its class's.");
    QARN_MEANS(bonus, "Bonuses to its status values and attributes while it lives.");
    QARN_MEANS(autoEffects, "Status effects it gets or loses by themselves while their conditions hold.");
    QARN_MEANS(ownLvlUp, "Uses `lvlUp` when it gains a level, in place of the battle settings' level-up settings.");
    QARN_MEANS(lvlUp, "What a level gained brings, with `ownLvlUp`.");
    QARN_MEANS(baseAttack,
               "Its base attacks, used one after the other; an equipped weapon's own base attacks replace them.");
    QARN_MEANS(counterAttack, "The attack it counters with, which a weapon's own counter attack replaces.");
    QARN_MEANS(autoAttack, "An attack it makes by itself at intervals in battle.");
    QARN_MEANS(abilityDevelopment, "The abilities it learns at which levels.");
    QARN_MEANS(replaceDefaultActionCombos,
               "Uses only `actionCombo`, without the battle system's default action combos.");
    QARN_MEANS(actionCombo,
               "Action combos it can make, added to or in place of the defaults by `replaceDefaultActionCombos`.");
    QARN_MEANS(money, "The money it starts with in its inventory, by currency; with `lootOrigin`, also what it drops.");
    QARN_MEANS(itemDrop,
               "Items it starts with in its inventory; with `lootOrigin`, also what it drops, each by its own chance.");
    QARN_MEANS(lootOrigin,
               "What it gives when defeated: its start inventory (`money`, `itemDrop`), the loot tables of `lootID`, "
               "or both.");
    QARN_MEANS(lootRandom, "Uses one of `lootID` chosen at random, in place of all of them.");
    QARN_MEANS(lootID, "The loot tables it gives when defeated, by `lootOrigin`.");
    QARN_MEANS(ownEquipment, "Uses `equipment` for the parts it can equip, in place of its class's.");
    QARN_MEANS(equipment, "Which equipment parts it can use and what it may equip, with `ownEquipment`.");
    QARN_MEANS(startEquipment, "Equipment it starts with; the first entry that can be equipped is used.");
    QARN_MEANS(stealContent, "What can be stolen from it: items, money, or both.");
    QARN_MEANS(ownBM, "Uses `battleMenu` in place of its class's or the battle menus' default menu.");
    QARN_MEANS(battleMenu, "Its battle menu, with `ownBM`.");
    QARN_MEANS(ownCounterChance, "Uses `counterChance` in place of the battle settings' chance to counter.");
    QARN_MEANS(counterChance, "Its chance to counter attack, with `ownCounterChance`.");
    QARN_MEANS(ownBlockChance, "Uses `blockChance` in place of the battle settings' chance to block.");
    QARN_MEANS(blockChance, "Its chance to block a use, with `ownBlockChance`.");
    QARN_MEANS(ownEscapeChance, "Uses `escapeChance` in place of the battle settings' chance to escape.");
    QARN_MEANS(escapeChance, "Its chance to escape a battle, with `ownEscapeChance`.");
    QARN_MEANS(ownActionTime, "Uses `actionTime` in place of the battle system's action time.");
    QARN_MEANS(actionTime, "How much action time it has and how it fills, with `ownActionTime`.");
    QARN_MEANS(ownExperienceFactor, "Uses `experienceFactor` in place of the battle settings' factor.");
    QARN_MEANS(experienceFactor, "A factor on the experience it gains, with `ownExperienceFactor`.");
    // The switch alone is not enough: without an autoStartBattles object, AutoStartBattles still
    // returns the battle settings' one.
    QARN_MEANS(ownAutoStartBattles, "Uses `autoStartBattles` in place of the battle settings' ones.");
    QARN_MEANS(autoStartBattles, "When coming near or meeting it starts a battle, with `ownAutoStartBattles`.");
    QARN_MEANS(battleAnimation, "Battle animations it plays in place of the defaults, each for one kind of action.");
    QARN_MEANS(ownGridMoveRange,
               "Uses `gridMoveRange` for how far it moves on the battle grid, in place of the grid's move command.");
    QARN_MEANS(gridMoveRange, "How many cells it moves on the battle grid, with `ownGridMoveRange`.");
    QARN_MEANS(ownGridMoveHeightLimit,
               "Uses `gridMoveHeightLimit` for the height it can climb or drop between cells, in place of the grid's.");
    QARN_MEANS(gridMoveHeightLimit, "The height limit between cells, with `ownGridMoveHeightLimit`.");
    QARN_MEANS(useGridCellSize, "It takes `gridCellSize` cells on the battle grid in place of one.");
    QARN_MEANS(gridCellSize, "The cells it takes on the battle grid, with `useGridCellSize`.");
    QARN_MEANS(noRevive, "It cannot be revived; revive uses pass it by.");
    QARN_MEANS(leaveOnDeath, "It leaves its group when it dies.");
    QARN_MEANS(deathKeepModel, "Its model stays in the scene when it dies.");
    QARN_MEANS(removeFromBattle, "With `deathKeepModel`, it still leaves the battle when it dies.");
    QARN_MEANS(sympathyChange, "How much its faction's sympathy for the faction that killed it changes.");
    QARN_MEANS(learnLog,
               "Its death teaches the player a log: the whole of `logID` with `completeLog`, or the text `logTextID`.");
    // Decides which of the two ids DoDeathChanges reads, so the other one may stay unset.
    QARN_MEANS(completeLog, "With `learnLog`, the whole log `logID` is learned in place of one text.");
    QARN_MEANS(logTextID, "The log text learned on its death, with `learnLog`.");
    QARN_MEANS(logID, "The log learned on its death, with `learnLog` and `completeLog`.");
    QARN_MEANS(logShowConsole, "Writes the learned log into the console.");
    // With the spawner as origin, the changes are made only if the combatant's group still leads
    // to a spawner that has a variable store.
    QARN_MEANS(deathVarOrigin,
               "Whose variables `variables` changes on its death: the game's, the combatant's, or its spawner's.");
    QARN_MEANS(variables, "Variable changes made on its death, in the store of `deathVarOrigin`.");
    QARN_MEANS(aiControlled, "The battle AI chooses its actions, also in the player's group.");
    QARN_MEANS(aiControlledPlayer, "With `aiControlled`, the AI acts for it also while it leads the player's group.");
    QARN_MEANS(notControllable, "While it is AI controlled, the player cannot switch to it in the group.");
    QARN_MEANS(aiStartBlocked, "Its AI starts blocked and acts only once something unblocks it.");
    QARN_MEANS(aiAutoTarget, "As the AI, it uses a use's auto target settings to pick targets.");
    QARN_MEANS(aiNearestTarget, "As the AI, it picks the nearest target.");
    QARN_MEANS(attackLastTarget, "The AI attacks the target it attacked last while that is still possible.");
    QARN_MEANS(attackGroupTarget, "The AI attacks its group's chosen target.");
    QARN_MEANS(attackIndividualTarget, "The AI attacks its own chosen target.");
    QARN_MEANS(aggressionType,
               "When it turns aggressive: always, once damaged, on a selection, by an action, or never.");
    QARN_MEANS(aggressionNotifyGroup, "Its turning aggressive is told to its group.");
    QARN_MEANS(aggressionReactGroup, "It turns aggressive when a member of its group within range does.");
    QARN_MEANS(aggressionNotifyFaction, "Its turning aggressive is told to its faction.");
    QARN_MEANS(aggressionReactFaction, "It turns aggressive when a member of its faction within range does.");
    QARN_MEANS(aggressionNotifyRangeGroup, "How near group members must be to take up its aggression.");
    QARN_MEANS(aggressionNotifyRangeFaction, "How near faction members must be to take up its aggression.");
    QARN_MEANS(limitAIRange, "In real time battles the AI acts only while it is within `aiRange` of its leader.");
    QARN_MEANS(aiRange, "The range to its leader, with `limitAIRange`.");
    QARN_MEANS(aiTimeout, "In real time battles, the seconds its AI waits after an action before choosing the next.");
    QARN_MEANS(ownAIDecisionTime, "Uses `aiDecisionTime` in place of the battle system's AI decision time.");
    QARN_MEANS(aiDecisionTime, "How long its AI takes to decide, with `ownAIDecisionTime`.");
    QARN_MEANS(aiBehaviour, "The battle AIs it tries, in order, until one gives an action.");
    QARN_MEANS(aiBehaviourSlot, "Slots that hold battle AIs the player can set.");
    QARN_MEANS(aiRulesetSlot, "Slots that hold AI rulesets the player can set.");
    QARN_MEANS(useClassShortcuts, "Its shortcut slots belong to its class, so they change with the class.");
    QARN_MEANS(ownShortcutListCount, "Uses `shortcutListCount` in place of the shortcut settings' number of lists.");
    QARN_MEANS(shortcutListCount, "How many shortcut lists it has, with `ownShortcutListCount`.");
    QARN_MEANS(replaceDefaultShortcuts, "Uses only `defaultShortcut`, without the shortcut settings' defaults.");
    QARN_MEANS(defaultShortcut, "Shortcuts it starts with in its slots.");
    QARN_MEANS(replaceDefaultAutoAddSlots, "Uses only `autoAddShortcuts`, without the shortcut settings' ones.");
    QARN_MEANS(autoAddShortcuts, "Slots into which new abilities and items are put by themselves.");
    QARN_MEANS(replaceDefaultAutoArrangeSlots,
               "Uses only `autoArrangeShortcuts`, without the shortcut settings' ones.");
    QARN_MEANS(autoArrangeShortcuts, "Slots arranged by themselves by what it has.");
    QARN_MEANS(animationSystem,
               "Which animation component plays its animations: a clip player, an animator, or a custom component.");
    QARN_MEANS(animationCustomName, "The component's name, with the custom `animationSystem`.");
    QARN_MEANS(animationID, "The animations it plays in the field.");
    QARN_MEANS(useBattleAnims, "Plays `animationBattleID` in battle in place of `animationID`.");
    QARN_MEANS(animationBattleID, "The animations it plays in battle, with `useBattleAnims`.");
    QARN_MEANS(ownAutoAnimation, "Uses `autoAnimation` in place of the battle settings' automatic animations.");
    QARN_MEANS(autoAnimation, "Which animations play by themselves from its movement, with `ownAutoAnimation`.");
    QARN_MEANS(moveSettings,
               "Its walk, run and sprint speeds, its move AI, how it finds the ground and how its speed is measured.");
}

// Both constructors run OnDefaults, which asks the registries for their counts. Defence attributes
// and currencies must therefore be available before a definition is made.
CombatantSetting::CombatantSetting() {
    OnDefaults();
}

CombatantSetting::CombatantSetting(const std::string& name) : BaseLanguageData(name) {
    OnDefaults();
}

// Gives the two lists their length, one zero per registered item. With four defence attributes and
// two currencies, the lists become four zeros and two zeros. Calling it again replaces whatever
// they held.
void CombatantSetting::OnDefaults() {
    defenceAttributeID = List<int>::Filled(Qarn::DefenceAttributes()->Count(), 0);
    money = List<int>::Filled(Qarn::Currencies()->Count(), 0);
}

// What the combatant's parts ask of their definition

int CombatantSetting::TypeID() {
    return typeID;
}

// Returns the type itself, looked up by id at each call, so a change of typeID shows at once.
Ref<IContentSimple> CombatantSetting::GetTypeContent() {
    return Qarn::CombatantTypes()->Get(typeID);
}

// Goes from the combatant type to the item type it is listed under. The type is used directly, so
// typeID must be valid here.
int CombatantSetting::ItemTypeID() {
    return Qarn::CombatantTypes()->Get(typeID)->itemTypeID;
}

// A definition has no info text of its own; the result is empty whichever combatant is passed.
std::string CombatantSetting::GetInfo(Ref<Combatant>) {
    return {};
}

// Builds a text code and not the icon itself. For a RealID of 12 the result is
// "#combatant.icon12#", which has to be resolved wherever the text is shown.
std::string CombatantSetting::GetIconTextCode() {
    return "#combatant.icon" + std::to_string(RealID()) + "#";
}

// The buyer is passed for both combatants of the formula, so a price that refers to either one
// reads the buyer's values.
int CombatantSetting::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                                  Ref<SelectedDataHandler> selectedData) {
    const float price = buyPriceValue->GetValue(user, user, localVariables, selectedData);
    // The lower limit is applied after the conversion to a whole number. A formula that yields -20
    // gives a price of 0, so buying never pays the buyer.
    return std::max(0, ToInt(price));
}

// Needs both the switch and an object to use the combatant's own settings; in every other case the
// game-wide battle settings answer.
Ref<AutoStartBattleSettings> CombatantSetting::AutoStartBattles() {
    return ownAutoStartBattles && autoStartBattles ? autoStartBattles : Qarn::BattleSettings()->autoStartBattles;
}

// Returns an empty reference for a set that does not exist: with two sets, index 2 gives none.
// Callers have to test the result.
Ref<IPortrait> CombatantSetting::GetPortrait(int setIndex, int portraitTypeID) {
    if (!portraitSet.HasIndex(setIndex)) {
        return {};
    }
    // The chosen set may hold no portrait of the wanted type, which is why the result is tested
    // before use and may be returned empty.
    const auto portrait = CombatantModelViewPortrait::GetPortrait(portraitTypeID, portraitSet[setIndex]->portrait);
    // A portrait that can show a model gets the definition's main one. No combatant is known here,
    // so conditionalModel cannot be asked.
    if (portrait && portrait->CanSetModel()) {
        portrait->SetModel(model->model->Get());
    }
    return portrait;
}

// Picks the pattern by ownNumberFormat and leaves the formatting to FormatNumber, so the
// combatant's own and the shared format treat the number alike.
std::string CombatantSetting::FormatLevel(int value) {
    return FormatNumber(value,
                        ownNumberFormat ? levelFormat : Qarn::TextDisplaySettings()->numberFormatting->baseLevelFormat);
}

// Follows the same switch as FormatLevel, so level and class level take their patterns from the
// same place.
std::string CombatantSetting::FormatClassLevel(int value) {
    return FormatNumber(
        value, ownNumberFormat ? classLevelFormat : Qarn::TextDisplaySettings()->numberFormatting->classLevelFormat);
}

// Makes the store on the first call and returns the same one afterwards. Since it is not refilled,
// a change made to objectVariables after that call does not show. The result is never null:
// without object variables it is simply an empty store.
Ref<VariableHandler> CombatantSetting::DummyVariables() {
    if (dummyVariables.IsNull()) {
        dummyVariables = Make<VariableHandler>();
        // Both are needed, as the switch can be on while no object variables have been set.
        if (useObjectVariables && objectVariables) {
            objectVariables->initialVariables->SetVariables(dummyVariables);
        }
    }
    return dummyVariables;
}

// Fills the codes of the base description step by step. Each step also scans the text that earlier
// ones put in, so a name containing "%i" gets the icon code inserted one step later. Reordering
// the steps can change such texts.
std::string CombatantSetting::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    // Codes are matched as plain text, so a new code must not begin with an existing one: "%nx"
    // would be turned into the name followed by "x". "%sn" and "%cn" do not clash with "%n",
    // because another letter follows their percent sign.
    ReplaceCodes(text, "%n", GetName());
    ReplaceCodes(text, "%sn", GetShortName());
    ReplaceCodes(text, "%i", GetIconTextCode());
    // An unknown class is allowed here and only skips the four class codes.
    const Ref<Class> startClass = Qarn::Classes()->Get(startClassID);
    if (startClass) {
        ReplaceCodes(text, "%cn", startClass->GetName());
        ReplaceCodes(text, "%csn", startClass->GetShortName());
        // Comes before "%ci", so an icon code that arrives with the class description is replaced
        // as well.
        ReplaceCodes(text, "%cd", startClass->GetDescription());
        ReplaceCodes(text, "%ci", startClass->GetIconTextCode());
    }
    // The preview is worked out only if the text mentions a bonus code, which spares the work for
    // descriptions without one.
    if (text.find("%bonus") != std::string::npos) {
        // The combatant passed is empty, since the definition is described without a living
        // instance. The bonuses asked below must cope with that.
        auto preview = Make<StatusPreviewInformation>(Ref<Combatant>());
        bonus->GetBonus(preview);
        // Fixed bonuses and automatic effects are gathered in the same preview, so the text shows
        // them together. Both have to be added before GetBonusTexts reads it.
        autoEffects->GetBonus(preview);
        text = preview->GetBonusTexts(text);
    }
    // Runs last, so variable codes that came in with names, the class description or bonus texts
    // are filled too.
    if (useObjectVariableDescription) {
        TextHelper::ReplaceVariables(text, DummyVariables());
    }
    return text;
}

// Replaces every occurrence in place. An empty replacement just removes the code. The code itself
// must not be empty, as an empty one matches at any position and the loop would not end.
void CombatantSetting::ReplaceCodes(std::string& text, std::string_view code, const std::string& replacement) {
    // The search goes on behind the inserted text, so a replacement that contains the code is not
    // replaced again. Putting "a%nb" for "%n" into "x%n" gives "xa%nb" and continues at position
    // 5, the end of the text; starting at the old position would loop forever.
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + replacement.size())) {
        text.replace(at, code.size(), replacement);
    }
}

// Death

void CombatantSetting::DoDeathChanges(Ref<Combatant> combatant) {
    if (learnLog) {
        const Ref<LogHandler> logs = Qarn::Game()->Logs();
        if (completeLog) {
            logs->Learn(logID, logShowConsole);
        } else {
            logs->LearnText(logTextID, logShowConsole);
        }
    }
    // The same list of changes is applied in each case; only the store that receives them differs.
    switch (deathVarOrigin) {
        case LootVariableOrigin::Global:
            variables->SetVariables(Qarn::Game()->Variables());
            break;
        case LootVariableOrigin::Combatant:
            variables->SetVariables(combatant->Variables());
            break;
        case LootVariableOrigin::Spawner:
            // A combatant that was not placed by a spawner has no such store. The changes are then
            // dropped and are not made in another store instead.
            if (const auto store = SpawnerVariables(combatant)) {
                variables->SetVariables(store);
            }
            break;
    }
}

// Follows the path from the group to its spawn origin, on to the spawner and to the variables on
// the spawner's object. A missing origin or spawner ends in an empty reference, which the caller
// tests. The combatant has to be in a group, since the group is used directly.
Ref<VariableHandler> CombatantSetting::SpawnerVariables(Ref<Combatant> combatant) {
    const Ref<SpawnOrigin> origin = combatant->Group()->SpawnOrigin();
    const Ref<CombatantSpawner> spawner = origin ? origin->Spawner() : Ref<CombatantSpawner>();
    // The store is looked up from the spawner's object with GetInChildren, so it may sit on an
    // object below it, and there may be none at all.
    return spawner ? ObjectVariablesComponent::GetInChildren(spawner->Object()) : Ref<VariableHandler>();
}

// Models and creation

Ref<WorldObject> CombatantSetting::GetModel(Ref<Combatant> combatant, int& modelIndex) {
    // While the combatant's object blocks conditional models, no condition is checked and the main
    // model is returned with -1.
    if (!combatant->Object()->BlockConditionalModels()) {
        for (int i = 0; i < conditionalModel.Count(); ++i) {
            // The first entry that holds ends the search. With three entries of which the second
            // and third hold, the index is 1 and the third is not asked.
            if (conditionalModel[i]->Check(combatant)) {
                modelIndex = i;
                return conditionalModel[i]->model->model->Get();
            }
        }
    }
    modelIndex = -1;
    return model->model->Get();
}

// Registers the listener with all entries and not just the one in use, because a change in any
// condition can alter which entry is the first that holds.
void CombatantSetting::ModelRegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto entry : conditionalModel) {
        entry->RegisterStatusChanges(combatant, listener);
    }
}

// Counterpart of ModelRegisterStatusChanges and to be called with the same combatant and listener.
// Both walk the current list, so an entry removed in between would keep its listener.
void CombatantSetting::ModelUnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto entry : conditionalModel) {
        entry->UnregisterStatusChanges(combatant, listener);
    }
}

// Adds the drawn bonuses to the caller's list in place. An entry's GetBonus reports whether its
// own chance succeeded; only the First kind makes use of that answer.
void CombatantSetting::GetRandomStatusValueBonus(List<int>& values) {
    switch (randomSVBonusType) {
        // Every entry is tried once, so svBonusCount does not matter, but an entry can still fail
        // by its own chance.
        case AddRandomBonus::All:
            for (auto entry : randomSVBonus) {
                entry->GetBonus(values);
            }
            break;
        case AddRandomBonus::Random:
            AddRandomBonuses(values);
            break;
        // Only successes count towards svBonusCount. With a count of 2 and entries that would
        // fail, succeed, succeed and succeed, the second and third are applied and the fourth is
        // not tried. If too few succeed, the list runs out and fewer bonuses are given.
        case AddRandomBonus::First: {
            int applied = 0;
            for (auto entry : randomSVBonus) {
                // Tested before the entry is tried, so a count of 0 applies nothing.
                if (applied >= svBonusCount) {
                    break;
                }
                if (entry->GetBonus(values)) {
                    ++applied;
                }
            }
            break;
        }
    }
}

// Picks svBonusCount entries by chance and lets each try once. Unlike the First kind, a drawn
// entry that fails still uses up its draw, so fewer bonuses than svBonusCount may result.
void CombatantSetting::AddRandomBonuses(List<int>& values) {
    // Has to come first: with no entries there is no valid index for the single draw below.
    if (randomSVBonus.IsEmpty()) {
        return;
    }
    // A single draw cannot repeat an entry, so it picks from the definition's list directly and
    // needs no copy.
    if (svBonusCount == 1) {
        // Relies on Range leaving out its upper bound: with three entries the index must be 0, 1
        // or 2.
        randomSVBonus[EngineWrapper::Range(0, randomSVBonus.Count())]->GetBonus(values);
        return;
    }
    // Each entry is drawn at most once.
    List<Ref<RandomStatusValueBonus>> left = randomSVBonus;
    // Ends when the draws are used up or no entry is left. With three entries and a count of 5,
    // three draws are made, so each entry is tried once.
    for (int draw = 0; draw < svBonusCount && !left.IsEmpty(); ++draw) {
        // The entry is taken out of the copy, which shrinks the range for the next draw and keeps
        // the definition's own list complete for the next combatant.
        left.TakeAt(EngineWrapper::Range(0, left.Count()))->GetBonus(values);
    }
}

}  // namespace QarnFramework
