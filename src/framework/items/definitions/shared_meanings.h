/*
 * Attaches explanatory texts to stored keys, so that record types with the same keys share one
 * wording. Each function template covers one group of keys: the effects and costs of a use, the
 * places and lines of a use, and the notices of gains and losses. A registration passes its class
 * as `Self` and its own builder. The functions keep no state, and the texts name related keys in
 * backquotes, so renaming a key means changing the texts that mention it too.
 */
#pragma once

// The meanings of keys that several kinds of goods and uses store alike, given once for all of them. Each kind's
// registration calls these beside its own meanings.

namespace QarnFramework {

/// The keys that an item and an active ability both store for a use.
template <class Self>
void DescribeUseMeanings(Foundation::ClassBuilder& builder) {
    // `Self` can't be deduced from the builder, so a caller has to write it out, as in
    // `DescribeUseMeanings<Self>(builder)`.
    QARN_MEANS(globalEventID, "The global event called after a use in the field, with `callGlobalEvent`.");
    QARN_MEANS(targetSettings,
               "Whom it can be used on: the user, allies or enemies, one or all, and within what range.");
    QARN_MEANS(revive, "Reaches dead targets and brings them back to life, unless they cannot be revived.");
    QARN_MEANS(scanTarget, "Using it on an enemy in battle adds that enemy to the bestiary.");
    QARN_MEANS(scanIgnoreNotScanable, "With `scanTarget`, scans enemies that cannot otherwise be scanned.");
    QARN_MEANS(scanIgnoreNoEntry, "With `scanTarget`, scans enemies that have no bestiary entry yet.");
    // The switch and its setting are separate keys: while the switch is off, the battle system's
    // cost applies, whatever the setting holds. Phase battles have a pair of their own below, so
    // one kind of battle can be overridden without the other.
    QARN_MEANS(ownTurnActionCost,
               "Uses `turnActionCostSetting` for the actions it costs in turn based battles, in place of the battle "
               "system's.");
    QARN_MEANS(turnActionCostSetting, "The actions a use costs in turn based battles, with `ownTurnActionCost`.");
    QARN_MEANS(
        ownPhaseActionCost,
        "Uses `phaseActionCostSetting` for the actions it costs in phase battles, in place of the battle system's.");
    QARN_MEANS(phaseActionCostSetting, "The actions a use costs in phase battles, with `ownPhaseActionCost`.");
    QARN_MEANS(castTime, "How long the use is cast before it takes effect, and whether the cast can be cancelled.");
    QARN_MEANS(reuseType,
               "Blocks using it again for a while after a use: for some turns, for some seconds, or not at all.");
    // The number has no unit of its own: 3 means three turns or three seconds, depending on
    // `reuseType`.
    QARN_MEANS(reuseAfter, "How many turns or seconds the block of `reuseType` lasts.");
    // `useDelay` gets no text in this function, so a change to that key has to be carried over to
    // this text by hand.
    QARN_MEANS(delayTime, "The seconds of `useDelay`.");
    QARN_MEANS(callGlobalEvent, "Calls the global event `globalEventID` after a use in the field.");
    QARN_MEANS(changeClass, "Changes the targets' class by `classChange`.");
    QARN_MEANS(classChange, "The new class and what changes with it, with `changeClass`.");
    QARN_MEANS(
        setRandomBattleFactor,
        "Sets the chance factor of random battles to `randomBattleFactor` for `randomBattleFactorTime` seconds.");
    // A factor of 0 is a real setting that stops random battles, so it can't serve to mean that
    // nothing is changed; `setRandomBattleFactor` says that.
    QARN_MEANS(randomBattleFactor, "The factor of `setRandomBattleFactor`, as 0 for no random battles.");
    QARN_MEANS(randomBattleFactorTime, "The seconds the factor lasts.");
    QARN_MEANS(turnBasedOrderChanges, "Moves the targets in the turn order of turn based battles.");
    QARN_MEANS(changeTimebar, "In active time battles, changes the targets' time bar by `timebarChange`.");
    // Three keys work together here: the operator says how, the change says how much, and the
    // rounding settles the result. Adding 2.5 to a bar of 10 gives 12.5 before rounding.
    QARN_MEANS(timebarChangeOperator, "How `timebarChange` is applied: added, subtracted, set and the like.");
    QARN_MEANS(timebarChange, "The amount of `changeTimebar`.");
    QARN_MEANS(timebarChangeRounding, "How the changed time bar is rounded.");
    QARN_MEANS(changeActionsPerTurn,
               "In turn based and phase battles, changes the targets' actions per turn by `actionsPerTurnChange`.");
    // This only redirects `changeActionsPerTurn` and does nothing by itself. For a target with 3
    // actions allowed and 1 used, adding 1 gives 4 allowed when it is off, or 2 used when it is
    // on.
    QARN_MEANS(changeUsedActionsPerTurn,
               "`changeActionsPerTurn` changes the actions already used this turn, in place of those allowed.");
    QARN_MEANS(actionsPerTurnChangeOperator, "How `actionsPerTurnChange` is applied.");
    QARN_MEANS(actionsPerTurnChange, "The amount of `changeActionsPerTurn`.");
    QARN_MEANS(actionsPerTurnChangeRounding, "How the changed actions are rounded.");
    QARN_MEANS(useStartAnimation, "Plays the battle animation's start part before the use.");
    QARN_MEANS(useEndAnimation, "Plays the battle animation's end part after the use.");
    QARN_MEANS(battleAnimation, "The battle animations played for a use.");
    QARN_MEANS(activationTags, "Tags that damage dealers of the use's animation answer to.");
    QARN_MEANS(ddActivation, "Which damage dealers the use switches on, and when.");
    QARN_MEANS(useRequirements, "The user must meet `requirement` to use it.");
    QARN_MEANS(requirement, "What the user must meet, with `useRequirements`.");
    // Both reporting switches depend on `itemConsume`, another key that is not described in this
    // function.
    QARN_MEANS(itemShowNotification, "Shows the notices of the items `itemConsume` takes.");
    QARN_MEANS(itemShowConsole, "Writes the items `itemConsume` takes into the console.");
    QARN_MEANS(userChange, "Changes to the user's status values after a use.");
}

/// The keys that an item and an ability both store for where they are used and the lines they write.
template <class Self>
void DescribeUseTextMeanings(Foundation::ClassBuilder& builder) {
    QARN_MEANS(useableIn, "Where it may be used: in the field, in battle, in both, or nowhere.");
    QARN_MEANS(allowDeadUser, "A dead combatant may still use it.");
    QARN_MEANS(selectionKeepOpen, "The combatant selection stays open after a use, for the next one.");
    // Without `ownSelection` this has no meaning, and that key too is described elsewhere than
    // here.
    QARN_MEANS(useScreenCombatant, "With `ownSelection`, the combatant shown in the menu is the one who uses it.");
    QARN_MEANS(ownBattleInfoText,
               "Shows `battleInfoText` in battle when it is used, in place of the battle texts' one.");
    QARN_MEANS(battleInfoText, "The text shown in battle when it is used, with `ownBattleInfoText`.");
    // Choosing, using, starting a cast and cancelling it each have their own switch and line. One
    // of the four can be replaced while the others keep the line of the console settings.
    QARN_MEANS(
        ownConsoleAddAction,
        "Writes `consoleAddAction` when its use is chosen as an action, in place of the console settings' line.");
    QARN_MEANS(consoleAddAction, "The console line when its use is chosen, with `ownConsoleAddAction`.");
    QARN_MEANS(ownConsoleAction, "Writes `consoleAction` when it is used, in place of the console settings' line.");
    QARN_MEANS(consoleAction, "The console line when it is used, with `ownConsoleAction`.");
    QARN_MEANS(ownConsoleCast, "Writes `consoleCast` when its cast starts, in place of the console settings' line.");
    QARN_MEANS(consoleCast, "The console line when its cast starts, with `ownConsoleCast`.");
    QARN_MEANS(ownConsoleCastCancel,
               "Writes `consoleCastCancel` when its cast is cancelled, in place of the console settings' line.");
    QARN_MEANS(consoleCastCancel, "The console line when its cast is cancelled, with `ownConsoleCastCancel`.");
}

/// The keys that a currency and goods both store for dropping, notices, console lines and pictures.
template <class Self>
void DescribeGainNoticeMeanings(Foundation::ClassBuilder& builder) {
    QARN_MEANS(dropable, "Whether the player may drop it from the inventory into the scene.");
    // One switch, `ownNotifications`, governs the notices for both gain and loss, whereas the
    // console lines below have one switch for each direction.
    QARN_MEANS(addedNotification, "The notice shown when some is gained, with `ownNotifications`.");
    QARN_MEANS(removedNotification, "The notice shown when some is lost, with `ownNotifications`.");
    QARN_MEANS(ownConsoleAdd,
               "Writes `consoleAdd` into the console when some is gained, in place of the inventory settings' line.");
    QARN_MEANS(consoleAdd, "The console line for a gain, with `ownConsoleAdd`.");
    QARN_MEANS(ownConsoleRemove, "Writes `consoleRemove` when some is lost, in place of the inventory settings' line.");
    QARN_MEANS(consoleRemove, "The console line for a loss, with `ownConsoleRemove`.");
    QARN_MEANS(portrait, "Pictures shown for it in boxes and menus, one for each portrait type.");
}

}  // namespace QarnFramework
