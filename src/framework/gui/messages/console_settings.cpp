/*
 * Ties the console options to storage and to a written meaning for each, and decides whether a
 * combatant is near enough to the player for its lines to be logged. The two QARN_CLASS blocks
 * name the fields declared in the header, first in storage lists, then one by one with their
 * meaning. SetData lets the base class load the values and then adjusts settings saved before the
 * separate name lists existed. ConsoleRange::InRange answers from the live game: it fetches the
 * active group and its leader on each call and keeps nothing between calls.
 */
#include "framework/gui/messages/console_settings.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/portrait.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

// A field added to the header belongs in this block twice: in one of the storage lists and with a
// QARN_MEANS of its own. The entries are the C++ member names, so a renamed member has to be
// changed in both places, and for `ownActionTargetNames` also in the string that SetData looks up.
QARN_CLASS(ConsoleSettings, BaseSettings) {
    // The two line texts stand apart from the lists below because each is a list of strings,
    // filled by PerLanguage in the header, and is registered with the matching per-language
    // argument.
    QARN_STORED_WITH(beforeLineText, Per(QarnDataType::Language));
    QARN_STORED_WITH(afterLineText, Per(QarnDataType::Language));
    QARN_STORED(useConsole, engineConsole, maxLines, autoRemoveLines, autoRemoveEvery, useCombatantConsoles);
    // Registered with an argument of its own, unlike `maxLines` in the list above, so it can't
    // simply be moved into that list.
    QARN_STORED_WITH(maxLinesCombatant, Plain);
    // The cuts between the storage lists don't follow the topics: the last two action fields open
    // the next list, and `statusRemoveEffect` opens the one after that. Look for a name in all the
    // lists before adding it, or it may be listed twice.
    QARN_STORED(displayActions, actionRange, ownActionTargetNames, actionTargetNames, actionStatusValueChanges,
                actionAddAbility, actionAddItem, actionAddDefend, actionAddEscape, actionAddDeath, actionAddNone,
                actionAddChangeMember, actionAddJoinBattle, actionAddGridMove, actionAbility, actionCast,
                actionCastCancel, actionItem, actionDefend, actionEscape, actionDeath, actionNone, actionChangeMember);
    QARN_STORED(actionJoinBattle, actionGridMove, displayLearning, learningRange, ownLearningGroupNames,
                learningGroupNames, learnAbilityTree, learnAbility, learnGroupAbility, learnCraftingRecipe, learnLog,
                learnLogUpdate, displayForgetting, forgettingRange, ownForgettingGroupNames, forgettingGroupNames,
                forgetAbilityTree, forgetAbility, forgetGroupAbility, forgetCraftingRecipe, forgetLog, forgetLogUpdate,
                displayStatus, statusRange, statusIncreaseSV, statusDecreaseSV, statusSetSV, statusApplyEffect,
                statusReapplyEffect, statusMissEffect);
    QARN_STORED(statusRemoveEffect, displayLevelUp, levelUpRange, levelUp, levelUpClass, levelUpAbility, levelUpWeapon,
                levelUpArmor, displayInventory, ownInventoryOwnerNames, inventoryOwnerNames, inventoryAddItem,
                inventoryRemoveItem, inventoryAddCurrency, inventoryRemoveCurrency, inventorySetCurrency,
                inventoryAddWeapon, inventoryRemoveWeapon, durabilityIncreaseWeapon, durabilityDecreaseWeapon,
                durabilityOutwornWeapon, inventoryAddArmor, inventoryRemoveArmor, durabilityIncreaseArmor,
                durabilityDecreaseArmor, durabilityOutwornArmor, aiBehaviourAdd, aiBehaviourRemove, aiRulesetAdd,
                aiRulesetRemove);
    QARN_STORED(displayQuests, displayInitialTasks, addQuest, removeQuest, inactivateQuest, activateQuest, finishQuest,
                failQuest, inactivateTask, activateTask, finishTask, failTask, displayResearch, addResearchTree,
                removeResearchTree, startResearch, cancelResearch, finishResearch, displayPlayerGroup, joinGroup,
                leaveGroup);
    // Starts off. It is independent of `useCombatantConsoles`: with this off and that on, the
    // combatants' logs fill while the game's own stays empty.
    QARN_MEANS(useConsole,
               "The game keeps a console of what happens, for HUDs and menus to show; off, only combatants' own "
               "consoles and the editor's log get lines.");
    QARN_MEANS(
        engineConsole,
        "In the editor, every line of the game console is also written to the engine's log with its console type.");
    // The limit counts per console type and not for the log as a whole. At the default of 50, a
    // console in which three types are used can hold up to 150 lines.
    QARN_MEANS(
        maxLines,
        "How many lines of each console type the game console keeps and shows; the oldest of the type goes first.");
    // Lines go one at a time, by their place in the log and not by their own age. At the default
    // of 3 seconds, a burst of ten lines takes about 30 seconds to vanish if nothing is added
    // meanwhile.
    QARN_MEANS(autoRemoveLines,
               "The game console drops its oldest line every `autoRemoveEvery` seconds until it is empty.");
    QARN_MEANS(autoRemoveEvery, "Seconds of real time between two lines dropped, with `autoRemoveLines`.");
    QARN_MEANS(useCombatantConsoles,
               "Each combatant keeps a console of the lines that concern it, for its HUDs to show.");
    // Separate from `maxLines`, so that the many small logs can be kept shorter than the single
    // large one: by default 30 lines per type against 50.
    QARN_MEANS(maxLinesCombatant, "How many lines of each console type a combatant's console keeps and shows.");
    // With `afterLineText` this forms the inner of two wrappings. A finished line reads: the
    // type's text before, this text, the line itself, `afterLineText`, the type's text after.
    // Markup opened here should therefore be closed in `afterLineText`, in the same language, to
    // stay properly nested.
    QARN_MEANS(beforeLineText, "Put before every line, in each language, inside the console type's own.");
    QARN_MEANS(afterLineText, "Put after every line, in each language, inside the console type's own.");
    // One switch for two moments: the `actionAdd` texts belong to the choice of an action, the
    // other action texts to its execution. With the default values only the second moment shows,
    // because the `actionAdd` texts start disabled.
    QARN_MEANS(displayActions, "Battle actions write their lines, when they are chosen and when they are done.");
    // Tested by ConsoleRange::InRange at the end of this file. Actions, learning, forgetting,
    // status changes and level-ups have a range field each, so narrowing one leaves the other four
    // as they are.
    QARN_MEANS(actionRange, "How near the player's leader a combatant must be for its actions to be written.");
    // One of four such switches, along with those for learning, forgetting and inventory owners.
    // They start false in new settings, but SetData turns all four on when it meets older data, so
    // the default in the header doesn't tell what a loaded project uses.
    QARN_MEANS(ownActionTargetNames,
               "An action with several targets lists their names by `actionTargetNames` instead of the text display "
               "settings' list.");
    QARN_MEANS(actionTargetNames, "How the names of an action's targets are joined, with `ownActionTargetNames`.");
    // None of the default action texts contains `%tsv`, so changing this display shows nothing
    // until a text is given that code.
    QARN_MEANS(actionStatusValueChanges,
               "How the status value changes an action will cause are shown for the code `%tsv`.");
    // For this and the other `actionAdd` texts, "off by default" is decided by the `enabled`
    // argument in the header. Changing it there makes the wording here untrue, so keep the two in
    // step.
    QARN_MEANS(actionAddAbility,
               "The line written when an ability is chosen as a combatant's action, unless the ability brings its own; "
               "off by default.");
    QARN_MEANS(actionAddItem,
               "The line written when an item is chosen as a combatant's action, unless the item brings its own; off "
               "by default.");
    QARN_MEANS(actionAddDefend, "The line written when defending is chosen as an action; off by default.");
    QARN_MEANS(actionAddEscape, "The line written when an escape is chosen as an action; off by default.");
    QARN_MEANS(actionAddDeath, "The line written when a combatant's death is queued as an action; off by default.");
    QARN_MEANS(actionAddNone, "The line written when doing nothing is chosen as an action; off by default.");
    QARN_MEANS(actionAddChangeMember,
               "The line written when exchanging a member is chosen as an action; off by default.");
    QARN_MEANS(actionAddJoinBattle, "The line written when joining the battle is queued as an action; off by default.");
    QARN_MEANS(actionAddGridMove,
               "The line written when a move on the battle grid is chosen as an action; off by default.");
    // A fallback, like the other texts described with "unless": editing it leaves alone the
    // abilities that bring their own line, so a change may seem to work for some abilities and not
    // for others.
    QARN_MEANS(actionAbility, "The line written when a combatant uses an ability, unless the ability brings its own.");
    QARN_MEANS(actionCast,
               "The line written when a combatant starts casting an ability or item that takes time to cast.");
    QARN_MEANS(actionCastCancel, "The line written when a cast is cancelled.");
    QARN_MEANS(actionItem, "The line written when a combatant uses an item, unless the item brings its own.");
    QARN_MEANS(actionDefend, "The line written when a combatant defends.");
    QARN_MEANS(actionEscape, "The line written when a combatant tries to escape.");
    QARN_MEANS(actionDeath, "The line written when a combatant dies in battle.");
    QARN_MEANS(actionNone, "The line written when a combatant does nothing.");
    // Both sides of the exchange are in the line: `%un` is the one who leaves the battle line-up
    // and `%tn` the one who takes the place. Swapping the codes would reverse what the player
    // reads.
    QARN_MEANS(actionChangeMember,
               "The line written when a combatant is exchanged for another member; `%tn` is the one coming in.");
    QARN_MEANS(actionJoinBattle, "The line written when a combatant joins a running battle.");
    QARN_MEANS(actionGridMove, "The line written when a combatant moves on the battle grid.");
    QARN_MEANS(displayLearning,
               "Learning abilities, ability trees and logs writes lines; crafting recipes go with `displayInventory`.");
    QARN_MEANS(learningRange, "How near the player's leader a combatant must be for what it learns to be written.");
    QARN_MEANS(
        ownLearningGroupNames,
        "What a group learns names its members by `learningGroupNames` instead of the text display settings' list.");
    QARN_MEANS(learningGroupNames, "How the names of a group that learns are joined, with `ownLearningGroupNames`.");
    QARN_MEANS(learnAbilityTree,
               "The line written when a combatant learns an ability tree, unless the tree brings its own.");
    QARN_MEANS(learnAbility, "The line written when a combatant learns an ability, unless the ability brings its own.");
    QARN_MEANS(learnGroupAbility,
               "The line written when a group learns an ability, unless the ability brings its own.");
    // The name groups this with the learning texts, but its switch is another one. With
    // `displayLearning` off and `displayInventory` on, recipes are still written; the other way
    // round they are not. The same holds for `forgetCraftingRecipe`.
    QARN_MEANS(learnCraftingRecipe,
               "The line written when a crafting recipe is learned, with `displayInventory`, unless the recipe brings "
               "its own.");
    QARN_MEANS(learnLog, "The line written when a whole log is learned, unless the log brings its own.");
    QARN_MEANS(learnLogUpdate, "The line written when a text of a log is learned, unless the text brings its own.");
    // Forgetting has its own switch, range and name list, so a game can announce what is learned
    // and keep quiet about what is lost.
    QARN_MEANS(
        displayForgetting,
        "Forgetting abilities, ability trees and logs writes lines; crafting recipes go with `displayInventory`.");
    QARN_MEANS(forgettingRange, "How near the player's leader a combatant must be for what it forgets to be written.");
    QARN_MEANS(
        ownForgettingGroupNames,
        "What a group forgets names its members by `forgettingGroupNames` instead of the text display settings' list.");
    QARN_MEANS(forgettingGroupNames,
               "How the names of a group that forgets are joined, with `ownForgettingGroupNames`.");
    QARN_MEANS(forgetAbilityTree,
               "The line written when a combatant forgets an ability tree, unless the tree brings its own.");
    QARN_MEANS(forgetAbility,
               "The line written when a combatant forgets an ability, unless the ability brings its own.");
    QARN_MEANS(forgetGroupAbility,
               "The line written when a group forgets an ability, unless the ability brings its own.");
    QARN_MEANS(forgetCraftingRecipe,
               "The line written when a crafting recipe is forgotten, with `displayInventory`, unless the recipe "
               "brings its own.");
    QARN_MEANS(forgetLog, "The line written when a log is forgotten, unless the log brings its own.");
    QARN_MEANS(forgetLogUpdate, "The line written when a text of a log is forgotten, unless the text brings its own.");
    QARN_MEANS(displayStatus, "Changes of status values and status effects write lines.");
    QARN_MEANS(statusRange, "How near the player's leader a combatant must be for its status changes to be written.");
    // `%` carries the difference here but the result in `statusSetSV`. If a value of 40 rises by
    // 5, this line gets 5; if it is set to 45, that line gets 45. A text copied from one to the
    // other would therefore mislead the player.
    QARN_MEANS(
        statusIncreaseSV,
        "The line written when a status value rises, unless the status value brings its own; `%` is the change.");
    QARN_MEANS(
        statusDecreaseSV,
        "The line written when a status value falls, unless the status value brings its own; `%` is the change.");
    QARN_MEANS(
        statusSetSV,
        "The line written when a status value is set, unless the status value brings its own; `%` is the new value.");
    QARN_MEANS(statusApplyEffect,
               "The line written when a status effect is applied, unless the effect brings its own.");
    QARN_MEANS(statusReapplyEffect,
               "The line written when a status effect a combatant already has is applied again, unless the effect "
               "brings its own.");
    // Unlike the other status effect texts, this one starts disabled, yet its default text is
    // filled in, so that enabling it is enough to get a readable line.
    QARN_MEANS(
        statusMissEffect,
        "The line written when a status effect fails to be applied, unless the effect brings its own; off by default.");
    QARN_MEANS(statusRemoveEffect,
               "The line written when a status effect is removed, unless the effect brings its own.");
    QARN_MEANS(displayLevelUp, "Level-ups of combatants, classes, abilities and equipment write lines.");
    QARN_MEANS(levelUpRange, "How near the player's leader a combatant must be for its level-ups to be written.");
    QARN_MEANS(levelUp,
               "The line written when a combatant reaches a new level, unless the combatant brings its own; `%` "
               "is the level.");
    // The replacement text comes from the combatant, as it does for `levelUp`, and not from the
    // class. Abilities, weapons and armors, by contrast, bring the text for their own level-ups.
    QARN_MEANS(levelUpClass,
               "The line written when a combatant reaches a new class level, unless the combatant brings its own.");
    QARN_MEANS(levelUpAbility,
               "The line written when an ability reaches a new level, unless the ability brings its own.");
    QARN_MEANS(levelUpWeapon, "The line written when a weapon reaches a new level, unless the weapon brings its own.");
    QARN_MEANS(levelUpArmor, "The line written when an armor reaches a new level, unless the armor brings its own.");
    // There is no range for this topic: what counts is that the player owns the inventory, not
    // where its owner stands. Switching it off also silences the crafting recipe and AI lines,
    // which are easy to overlook.
    QARN_MEANS(displayInventory,
               "Changes to inventories the player owns write lines: items, currencies, equipment, durability, recipes "
               "and AI.");
    QARN_MEANS(
        ownInventoryOwnerNames,
        "A shared inventory names its owners by `inventoryOwnerNames` instead of the text display settings' list.");
    QARN_MEANS(inventoryOwnerNames,
               "How the names of an inventory's owners are joined, with `ownInventoryOwnerNames`.");
    QARN_MEANS(inventoryAddItem,
               "The line written when items are added, unless the item brings its own; `%` is the quantity.");
    QARN_MEANS(inventoryRemoveItem,
               "The line written when items are removed, unless the item brings its own; `%` is the quantity.");
    QARN_MEANS(inventoryAddCurrency,
               "The line written when money is added, unless the currency brings its own; `%` is the amount.");
    QARN_MEANS(inventoryRemoveCurrency,
               "The line written when money is removed, unless the currency brings its own; `%` is the amount.");
    QARN_MEANS(inventorySetCurrency,
               "The line written when money is set to an amount, unless the currency brings its own.");
    QARN_MEANS(inventoryAddWeapon, "The line written when weapons are added, unless the weapon brings its own.");
    QARN_MEANS(inventoryRemoveWeapon, "The line written when weapons are removed, unless the weapon brings its own.");
    QARN_MEANS(durabilityIncreaseWeapon,
               "The line written when a weapon's durability rises, unless the weapon brings its own.");
    QARN_MEANS(durabilityDecreaseWeapon,
               "The line written when a weapon's durability falls, unless the weapon brings its own.");
    QARN_MEANS(durabilityOutwornWeapon,
               "The line written when a weapon's durability runs out, unless the weapon brings its own.");
    QARN_MEANS(inventoryAddArmor, "The line written when armors are added, unless the armor brings its own.");
    QARN_MEANS(inventoryRemoveArmor, "The line written when armors are removed, unless the armor brings its own.");
    QARN_MEANS(durabilityIncreaseArmor,
               "The line written when an armor's durability rises, unless the armor brings its own.");
    QARN_MEANS(durabilityDecreaseArmor,
               "The line written when an armor's durability falls, unless the armor brings its own.");
    QARN_MEANS(durabilityOutwornArmor,
               "The line written when an armor's durability runs out, unless the armor brings its own.");
    QARN_MEANS(aiBehaviourAdd, "The line written when an AI behaviour is added to the inventory.");
    QARN_MEANS(aiBehaviourRemove, "The line written when an AI behaviour is removed from the inventory.");
    QARN_MEANS(aiRulesetAdd, "The line written when an AI ruleset is added to the inventory.");
    QARN_MEANS(aiRulesetRemove, "The line written when an AI ruleset is removed from the inventory.");
    QARN_MEANS(displayQuests, "Changes to quests and their tasks write lines.");
    // Off by default to spare the log: a quest that starts with three tasks would otherwise write
    // lines for the quest and for the three tasks at the same moment.
    QARN_MEANS(displayInitialTasks, "The tasks a quest starts with write their lines when the quest is added.");
    QARN_MEANS(addQuest, "The line written when a quest is added, unless the quest brings its own.");
    QARN_MEANS(removeQuest, "The line written when a quest is removed, unless the quest brings its own.");
    QARN_MEANS(inactivateQuest, "The line written when a quest becomes inactive, unless the quest brings its own.");
    QARN_MEANS(activateQuest, "The line written when a quest becomes active, unless the quest brings its own.");
    QARN_MEANS(finishQuest, "The line written when a quest is finished, unless the quest brings its own.");
    QARN_MEANS(failQuest, "The line written when a quest fails, unless the quest brings its own.");
    QARN_MEANS(inactivateTask, "The line written when a task becomes inactive, unless the task brings its own.");
    QARN_MEANS(activateTask, "The line written when a task becomes active, unless the task brings its own.");
    QARN_MEANS(finishTask, "The line written when a task is finished, unless the task brings its own.");
    QARN_MEANS(failTask, "The line written when a task fails, unless the task brings its own.");
    QARN_MEANS(displayResearch, "Research trees and research write lines.");
    QARN_MEANS(addResearchTree,
               "The line written when a combatant gains a research tree, unless the tree brings its own.");
    QARN_MEANS(removeResearchTree,
               "The line written when a combatant loses a research tree, unless the tree brings its own.");
    // The three texts for research of an item are replaced by those of the tree and not of the
    // item, so a special line for a single item can't be set through these options alone.
    QARN_MEANS(startResearch, "The line written when research of an item starts, unless the tree brings its own.");
    QARN_MEANS(cancelResearch,
               "The line written when research of an item is cancelled, unless the tree brings its own.");
    QARN_MEANS(finishResearch,
               "The line written when research of an item is finished, unless the tree brings its own.");
    // Like quests and research, this topic has no range field: its lines depend on this switch and
    // on the texts below, not on the distance to the leader.
    QARN_MEANS(displayPlayerGroup, "Members joining and leaving the player's group write lines.");
    QARN_MEANS(joinGroup,
               "The line written when a combatant joins the player's group, unless the combatant brings its own.");
    QARN_MEANS(leaveGroup,
               "The line written when a combatant leaves the player's group, unless the combatant brings its own.");
}

// The values kept for one range. ConsoleSettings holds five objects of this type, so a field added
// here shows up for actions, learning, forgetting, status and level-ups alike.
QARN_CLASS(ConsoleRange, BaseData) {
    QARN_STORED(maxDistance, alwaysPlayerGroup);
    QARN_MEANS(maxDistance, "How far from the player's leader a combatant may be for its lines to be written.");
    // Takes precedence over `maxDistance`: InRange answers true for a member before it looks at
    // any distance.
    QARN_MEANS(alwaysPlayerGroup, "Members of the player's group are written at any distance.");
}

// Loads the settings in two steps, first the stored fields, then the correction for older data.
// `data` must be set, since it is read without a test.
void ConsoleSettings::SetData(Ref<DataObject> data) {
    // Must come first. The base class does the loading, and the values assigned below have to be
    // the last word on the four switches.
    BaseSettings::SetData(data);
    // Older data had one names display for every kind of list.
    if (!data->Contains<bool>("ownActionTargetNames")) {
        // The one missing key stands for all four switches, so data that contains
        // `ownActionTargetNames`, even as false, is left just as it was loaded. True is chosen
        // because the header's default of false would pass over the name lists held in these
        // settings and use the text display settings' list instead.
        ownActionTargetNames = ownLearningGroupNames = ownForgettingGroupNames = ownInventoryOwnerNames = true;
    }
}

// Three answers in turn: no combatant is out of range, a member of the player's group is in range
// if `alwaysPlayerGroup` is set, and for the rest the distance to the leader decides. It changes
// nothing, so it can be asked for each line.
bool ConsoleRange::InRange(Ref<Combatant> combatant) const {
    if (!combatant) {
        // Without a combatant there is no position to measure, so an event that has no combatant
        // to name counts as out of range.
        return false;
    }
    // Fetched anew each time, since the active group may change during play. It may be empty, and
    // the code below allows for that.
    auto playerGroup = Qarn::Game()->ActiveGroup();
    // HasGroup is asked first so that a combatant without a group isn't compared at all; an empty
    // group on its side could otherwise equal an empty `playerGroup`. This test stands before the
    // leader is looked up, so members pass even when their group has no leader.
    if (alwaysPlayerGroup && combatant->HasGroup() && combatant->Group() == playerGroup) {
        return true;
    }
    // An absent group gives an empty leader and is not dereferenced. The explicit empty Ref gives
    // both branches of the conditional a common type.
    auto leader = playerGroup ? playerGroup->Leader() : Ref<Combatant>();
    // No leader means out of range, whatever the distance allowed. For example, with `maxDistance`
    // at its default and no active group, the answer is false for a combatant anywhere on the map.
    // The leader is tested first so that the range gets two real combatants to compare;
    // `maxDistance` itself isn't tested and must be set.
    return leader && maxDistance->InRange(combatant, leader);
}

}  // namespace QarnFramework
