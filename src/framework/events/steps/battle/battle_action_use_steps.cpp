/*
 * Carries out battle event steps that stop or queue actions, switch auto attacks, end turns, check
 * ranges, use abilities and items directly, or make new battle actions. The simple steps resolve
 * their object settings into combatants and make one call on each. The two calculation steps call
 * the ability or item itself, so no action is made and nothing is waited for. UseBattleActionStep
 * is the one with state: it goes through its users one by one and may leave the loop between them,
 * to be resumed by the event's timer or by the end of a sub action. Its run starts in Execute and
 * ends in Finish, which clears the running event.
 */
#include "framework/events/steps/battle/battle_action_use_steps.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/targeting/use_range_check.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ClearBattleActionsStep, InstantStep) {}

// Empties the same kind of queue that UseBattleActionStep fills with its Next Action `addType`,
// one combatant at a time.
QARN_CLASS(ClearNextActionsStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants whose queued next actions are all dropped.");
}

QARN_CLASS(EnableAutoAttackStep, InstantStep) {
    QARN_STORED(autoAttack, usedObject);
    QARN_MEANS(autoAttack, "Switches the combatants' automatic attacks on, off, or the other way round.");
    QARN_MEANS(usedObject, "The combatants whose automatic attacks change.");
}

QARN_CLASS(EndTurnStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants whose turn ends now, without a message.");
}

QARN_CLASS(InUseRangeStep, ConditionStep) {
    QARN_STORED(useRangeCheck, userObject, targetObject);
    QARN_MEANS(useRangeCheck, "The range the targets must be within, measured from the users.");
    QARN_MEANS(userObject, "The combatants the range is measured from.");
    QARN_MEANS(targetObject, "The objects that must be in range; `next` follows when they are, else the other exit.");
}

QARN_CLASS(StopBattleActionsStep, InstantStep) {
    QARN_STORED(all, userObject);
    QARN_MEANS(all, "Stops every battle action that runs now.");
    QARN_MEANS(userObject, "Without `all`, the combatants whose running battle actions stop.");
}

QARN_CLASS(UseAbilityCalculationStep, InstantStep) {
    QARN_STORED(useSelectedData, selectedData, ability, actionType, useCosts, animate, doCounters, setFactor, dmgFactor,
                userObject, targetObject);
    QARN_MEANS(useSelectedData, "Uses the abilities held in `selectedData`, in place of `ability`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose abilities are used.");
    QARN_MEANS(ability, "Without `useSelectedData`, the ability and level whose effects are worked out.");
    QARN_MEANS(
        actionType,
        "Without `useSelectedData`, whether the ability counts as an ability, a base attack or a counter attack.");
    QARN_MEANS(useCosts, "The users pay the ability's use costs.");
    QARN_MEANS(animate, "Plays the hit animations of the targets.");
    QARN_MEANS(doCounters, "The targets may counter attack.");
    QARN_MEANS(setFactor, "Multiplies the damage by `dmgFactor`.");
    QARN_MEANS(dmgFactor, "With `setFactor`, the factor of the damage; 1 keeps it.");
    QARN_MEANS(userObject, "The combatants who use the ability, each once, without making a battle action.");
    QARN_MEANS(targetObject, "The combatants the ability works on.");
}

QARN_CLASS(UseItemCalculationStep, InstantStep) {
    QARN_STORED(useSelectedData, selectedData, consume, animate, setFactor, dmgFactor, userObject, targetObject);
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_MEANS(useSelectedData, "Uses the items held in `selectedData`, in place of `itemID`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose items are used.");
    QARN_MEANS(consume, "The users pay the item's use costs, using it up where it is consumed.");
    QARN_MEANS(animate, "Plays the hit animations of the targets.");
    QARN_MEANS(setFactor, "Multiplies the damage by `dmgFactor`.");
    QARN_MEANS(dmgFactor, "With `setFactor`, the factor of the damage; 1 keeps it.");
    QARN_MEANS(userObject, "The combatants who use the item, each once, without making a battle action.");
    QARN_MEANS(targetObject, "The combatants the item works on.");
    QARN_MEANS(itemID, "Without `useSelectedData`, the item whose effects are worked out.");
}

QARN_CLASS(UseBattleActionStep, BaseEventStep) {
    QARN_STORED(useNextFail, nextFail, origin, actionSettings, onlyAIOutcome, selectedData, checkTime, noUseCosts,
                noTimeConsume, checkCanUse, ignoreCanUse, checkInRange, onlyCanTarget, blockBattleCamera, addType,
                newTurn, nextActionChange, subActionShareVariables, subActionShareFoundObjects, subActionWait,
                subActionWaitBetween, userObject, timeBetween, waitBetween, setTarget, forceTargets, targetObject);
    // State of the current run, not settings. It has to outlive Execute because Continue and
    // SubActionFinished pick the run up later. There is one set per step object, so the step
    // follows one run at a time.
    QARN_HOLDS(runningEvent, users, firedSubActions);
    QARN_MEANS(useNextFail, "Gives the step the exit `nextFail`, followed when no user's action was added.");
    QARN_MEANS(nextFail, "With `useNextFail`, the step that follows when no action was added.");
    QARN_MEANS(origin,
               "Where each user's action comes from: `actionSettings`, the user's battle AI, or `selectedData`.");
    QARN_MEANS(actionSettings,
               "With the Define `origin`, the action made: an ability, item, attack, defence, escape and so on.");
    QARN_MEANS(onlyAIOutcome,
               "With the Battle AI `origin`, the action comes only from the user's equipped AI rulesets and "
               "behaviours, not from its whole battle AI.");
    QARN_MEANS(selectedData, "With the Selected Data `origin`, the first of its things that makes an action is used.");
    QARN_MEANS(checkTime, "The action is made only when the user has the time or action points for it.");
    QARN_MEANS(noUseCosts, "The action is made without paying its use costs.");
    QARN_MEANS(noTimeConsume, "The action takes no time or action points.");
    QARN_MEANS(checkCanUse, "The action is added only when the user can use it on its targets.");
    QARN_MEANS(ignoreCanUse, "Without `checkCanUse`, the action runs even when it could not be used.");
    QARN_MEANS(checkInRange, "The action is added only when its targets are in its use range.");
    QARN_MEANS(onlyCanTarget, "The action keeps only the targets it can target.");
    QARN_MEANS(blockBattleCamera, "With the Define `origin`, the battle camera stays where it is for the action.");
    QARN_MEANS(addType,
               "How the action comes in: tried at once like a chosen action, queued as the user's next action, or run "
               "inside the event's own action as a sub action.");
    QARN_MEANS(newTurn, "With the Try `addType`, the action starts a new turn for the user.");
    QARN_MEANS(nextActionChange,
               "With the Next Action `addType`, where the action goes among the queued ones: first, last, or in place "
               "of them.");
    QARN_MEANS(subActionShareVariables,
               "With the Sub Action `addType`, the sub action shares the running action's local variables.");
    QARN_MEANS(subActionShareFoundObjects,
               "With the Sub Action `addType`, the sub action shares the running action's found objects.");
    QARN_MEANS(subActionWait, "With the Sub Action `addType`, the event waits until every sub action is done.");
    QARN_MEANS(subActionWaitBetween,
               "With the Sub Action `addType`, each user's sub action is waited for before the next user's is made.");
    QARN_MEANS(userObject, "The combatants who each get an action; with none found the failing exit follows.");
    QARN_MEANS(timeBetween, "Seconds between one user's action and the next; 0 makes them all at once.");
    QARN_MEANS(waitBetween, "The event waits until every user's action is made before it goes on.");
    QARN_MEANS(setTarget,
               "The action of an ability, item or member change gets the combatants of `targetObject` as its targets.");
    QARN_MEANS(forceTargets,
               "With `setTarget`, an AI that later chooses the action's targets keeps these found targets.");
    QARN_MEANS(targetObject, "With `setTarget`, the action's targets.");
}

namespace {

// Leaves out empty entries of the selection, so that callers can call through each combatant
// without a check. An empty selection gives an empty list, and the loops over it then do nothing.
List<Ref<Combatant>> ActionUseStepCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<Combatant>> combatants;
    for (auto combatant : SelectedCombatants(event, selection)) {
        if (combatant) {
            combatants.Add(combatant);
        }
    }
    return combatants;
}

}  // namespace

// Works on the whole battle's stack, so the event and its objects play no part.
void ClearBattleActionsStep::Apply(Ref<BaseEvent>) {
    Qarn::Battle()->Actions()->ClearStack();
}

void ClearNextActionsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : ActionUseStepCombatants(event, usedObject)) {
        combatant->Actions()->ClearNextActions();
    }
}

void EnableAutoAttackStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : ActionUseStepCombatants(event, usedObject)) {
        // The present state is read first because `autoAttack` can also reverse it. Each combatant
        // starts from its own state: when reversing, one that is on goes off while another that is
        // off goes on.
        bool enabled = combatant->Battle()->EnableAutoAttack();
        ValueHelper::Enable(enabled, autoAttack);
        combatant->Battle()->SetEnableAutoAttack(enabled);
    }
}

void EndTurnStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : ActionUseStepCombatants(event, usedObject)) {
        combatant->Battle()->EndTurnCommand(/*isSilent=*/true);
    }
}

bool InUseRangeStep::Holds(Ref<BaseEvent> event) {
    // Users are narrowed to combatants, but targets stay plain objects, so something that is no
    // combatant can be tested for range too.
    return useRangeCheck->Check(ActionUseStepCombatants(event, userObject), SelectedObjects(event, targetObject));
}

std::string InUseRangeStep::GetNextName(int index) {
    return index == 0 ? "In Range" : "Out Of Range";
}

void StopBattleActionsStep::Apply(Ref<BaseEvent> event) {
    auto handler = Qarn::Battle()->Actions();
    // With `all` set the method returns before `userObject` is resolved, so that selection has no
    // effect then.
    if (all) {
        handler->StopActiveActions();
        return;
    }
    for (auto combatant : ActionUseStepCombatants(event, userObject)) {
        handler->StopActiveActions(combatant);
    }
}

// Uses without an action

void UseAbilityCalculationStep::SetData(Ref<DataObject> data) {
    // The base class reads its data first, and the two keys that lie directly in the step's data
    // are then read into `ability`. In the other order the base class could overwrite them.
    InstantStep::SetData(data);
    data->Get("abilityID", ability->abilityID);
    data->Get("abilityLevel", ability->level);
}

void UseAbilityCalculationStep::Apply(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    auto users = ActionUseStepCombatants(event, userObject);
    auto targets = SelectedCombatants(event, targetObject);
    List<Ref<AbilityShortcut>> abilities;
    if (useSelectedData) {
        // Selected data can yield several abilities, or none, in which case the step does nothing.
        // The other branch makes exactly one shortcut from `ability`.
        abilities = SelectedDataHelper::GetAbilities(SelectedEntries(event, selectedData));
    } else {
        // Base attacks and counter attacks have a state of their own, and any other type becomes
        // None. Abilities from selected data skip this choice and go on as they were found.
        const AbilityState state = actionType == AbilityActionType::BaseAttack      ? AbilityState::BaseAttack
                                   : actionType == AbilityActionType::CounterAttack ? AbilityState::CounterAttack
                                                                                    : AbilityState::None;
        abilities.Add(ability->CreateShortcut(state));
    }
    // Worked out once before the loops, so each user and ability in this run gets the same factor.
    // Without `setFactor`, `dmgFactor` is not evaluated at all.
    const float factor = setFactor ? dmgFactor->GetValue(event) : 1.0f;
    // The damage multiplier of the action this event belongs to carries over to the ability. An
    // event without an action uses 1.
    const float multiplier = action ? action->damageMultiplier : 1.0f;
    for (auto shortcut : abilities) {
        // Skips an empty shortcut as well as one without an active level, since the use below is
        // called on that level. The remaining abilities still run.
        auto level = shortcut ? shortcut->GetActiveLevel() : Ref<ActiveAbility>();
        if (!level) {
            continue;
        }
        // Abilities are the outer loop, so all users use the first ability before anyone uses the
        // second. Two abilities and three users make six uses, each on the full target list.
        for (auto user : users) {
            // The empty callback and empty action mean that nobody is told when the calculation is
            // done, so the step goes on without its results. The event's own variables and
            // selected data are passed along.
            level->UseAccess(shortcut, user, targets, Ref<WorldObject>(), /*fromAction=*/false, animate, doCounters,
                             /*doUseCosts=*/useCosts, factor, multiplier, event->Variables(), event->SelectedData(),
                             ActionCalculationFinished(), Ref<BaseAction>());
        }
    }
}

void UseItemCalculationStep::Apply(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    const auto users = ActionUseStepCombatants(event, userObject);
    const auto targets = SelectedCombatants(event, targetObject);
    const float factor = setFactor ? dmgFactor->GetValue(event) : 1.0f;
    const float multiplier = action ? action->damageMultiplier : 1.0f;
    // Shared by both sources of items below, so that they differ only in the shortcut and
    // definition they pass. It captures by reference and must not be kept beyond this method.
    auto use = [&](Ref<ItemShortcut> shortcut, Ref<Item> definition, Ref<Combatant> user) {
        definition->UseAccess(shortcut, user, targets, Ref<WorldObject>(), /*fromAction=*/false, animate,
                              /*doUseCosts=*/consume, factor, multiplier, event->Variables(), event->SelectedData(),
                              ActionCalculationFinished(), Ref<ItemAction>());
    };
    if (useSelectedData) {
        for (auto shortcut : SelectedDataHelper::GetItems(SelectedEntries(event, selectedData))) {
            if (!shortcut) {
                continue;
            }
            auto definition = Qarn::Items()->Get(shortcut->ID());
            for (auto user : users) {
                use(shortcut, definition, user);
            }
        }
        return;
    }
    for (auto user : users) {
        // Each user gets a new shortcut here, whereas an item from selected data is one shortcut
        // that all users share.
        use(Make<ItemShortcut>(itemID, 1), Qarn::Items()->Get(itemID), user);
    }
}

// Making actions

void UseBattleActionStep::SetData(Ref<DataObject> data) {
    // Must come first, so that the two flags below win over an `addType` or `origin` loaded by the
    // base class. A flag that is absent or false leaves the loaded value as it is.
    BaseEventStep::SetData(data);
    bool older = false;
    if (data->Get("addNextAction", older) && older) {
        addType = BattleActionAddType::NextAction;
    }
    older = false;
    if (data->Get("useBattleAI", older) && older) {
        origin = ActionOrigin::BattleAI;
    }
}

std::string UseBattleActionStep::GetNextName(int index) {
    return index == 1 ? "Failed" : "Next";
}

void UseBattleActionStep::Execute(Ref<BaseEvent> event) {
    runningEvent = event;
    userIndex = 0;
    fired = 0;
    users = SelectedCombatants(event, userObject);
    // `waits` decides who reports the step as finished: Finish when it is set, otherwise Execute.
    // Waiting for sub actions at the end sets it as well, but `subActionWaitBetween` alone does
    // not: the event then goes on while later users are still to come.
    waits = waitBetween;
    if (addType == BattleActionAddType::SubAction && (subActionWait || subActionWaitBetween)) {
        // Drops what an earlier run left behind. When such a sub action ends later,
        // SubActionFinished no longer finds it in the list and ignores it.
        firedSubActions.Clear();
        waits = waits || subActionWait;
    }
    if (users.IsEmpty()) {
        // Cleared before the event goes on, so no late callback takes this run for a live one.
        runningEvent = {};
        event->StepFinished(useNextFail ? nextFail : next);
        return;
    }
    // Copied because ContinueUsers can run through to Finish and set off other work, while the
    // test below must use the value this run began with.
    const bool waitsForUsers = waits;
    ContinueUsers();
    if (!waitsForUsers) {
        // `fired` can be judged here even if users remain, because ContinueUsers pauses only after
        // a user whose action was added. Zero therefore means that every user was tried and none
        // got an action.
        event->StepFinished(useNextFail && fired == 0 ? nextFail : next);
    }
}

void UseBattleActionStep::Continue(Ref<BaseEvent>) {
    ContinueUsers();
}

// Handles users from `userIndex` on until they run out or a pause is due. Execute makes sure there
// is at least one user, and the index is checked after each step, so the access by index stays in
// range. With three users who all get an action and `timeBetween` 2, the actions come at 0, 2 and
// 4 seconds, with no delay after the last.
void UseBattleActionStep::ContinueUsers() {
    while (runningEvent) {
        const int waitingBefore = firedSubActions.Count();
        // A sub action can end while UseFor is still handing it on. The flag makes
        // SubActionFinished only take it off the list then. Without it, the callback could
        // re-enter this loop before `userIndex` has moved on and use the same user twice.
        processingUser = true;
        const bool added = UseFor(users[userIndex]);
        processingUser = false;
        ++userIndex;
        if (userIndex >= users.Count()) {
            FinishUsers();
            return;
        }
        // A sub action that ended while it was handed on has nothing left to wait for.
        if (addType == BattleActionAddType::SubAction && subActionWaitBetween && added &&
            firedSubActions.Count() > waitingBefore) {
            return;
        }
        // A user without an action costs no time: the loop goes straight on to the next one.
        if (added && timeBetween > 0) {
            runningEvent->StartContinue(timeBetween, this);
            return;
        }
    }
}

void UseBattleActionStep::FinishUsers() {
    // Sub actions are still running, so the run stays open. SubActionFinished calls Finish when
    // the last of them ends.
    if (addType == BattleActionAddType::SubAction && subActionWait && !firedSubActions.IsEmpty()) {
        return;
    }
    Finish();
}

void UseBattleActionStep::Finish() {
    // The event is kept in a local and the run's state is cleared before StepFinished, so that
    // nothing is left half done if the event comes back to this step. `fired` is not reset,
    // because it still picks the exit here and in Execute.
    auto event = runningEvent;
    users.Clear();
    userIndex = 0;
    runningEvent = {};
    // Without `waits`, Execute reports the step itself, and doing it here too would move the event
    // on twice.
    if (waits && event) {
        event->StepFinished(useNextFail && fired == 0 ? nextFail : next);
    }
}

// Returns an empty reference when the origin yields no action, which UseFor treats as a user
// without an action. Only the Define origin is told about use costs: with `noUseCosts` their check
// is left out, so a user who cannot pay still gets the action.
Ref<BaseAction> UseBattleActionStep::MakeAction(Ref<Combatant> user) {
    switch (origin) {
        case ActionOrigin::Define:
            return actionSettings->GetAction(user, checkTime, /*checkUseCosts=*/!noUseCosts, checkCanUse,
                                             blockBattleCamera);
        case ActionOrigin::BattleAI: {
            List<Ref<Combatant>> allies;
            List<Ref<Combatant>> enemies;
            Qarn::Game()->Combatants()->Get(allies, enemies, user, /*addPlayerGroup=*/true, Range::Battle(),
                                            Consider::Ignore, Consider::Ignore, CheckCombatant2());
            return onlyAIOutcome ? user->AI()->GetBattleAIOutcome(allies, enemies, checkTime, checkCanUse)
                                 : user->AI()->GetAction(allies, enemies, checkTime, checkCanUse);
        }
        case ActionOrigin::SelectedData:
            for (auto shortcut : SelectedShortcuts(runningEvent, selectedData)) {
                if (auto action = ActionSelection::ToAction(user, shortcut)) {
                    return action;
                }
            }
            return {};
    }
    return {};
}

// Returns whether an action was handed on, which tells ContinueUsers whether a pause is due. The
// order matters: targets are set first, then narrowed to those that can be targeted, and only then
// do the use and range checks judge what is left.
bool UseBattleActionStep::UseFor(Ref<Combatant> user) {
    if (!user) {
        return false;
    }
    auto action = MakeAction(user);
    if (!action) {
        return false;
    }
    if (noUseCosts) {
        action->SetConsumeDone(true);
    }
    if (noTimeConsume) {
        action->SetConsumeTime(false);
    }
    // Other kinds of action, such as a plain attack, keep the targets they were made with, even
    // with `setTarget`.
    if (setTarget && (action->IsType(ActionType::Ability) || action->IsType(ActionType::Item) ||
                      action->IsType(ActionType::ChangeMember))) {
        action->SetTargets(ActionUseStepCombatants(runningEvent, targetObject));
        action->forceFoundTargets = forceTargets;
    }
    if (onlyCanTarget) {
        action->CheckCanTarget();
    }
    if (checkCanUse) {
        action->PerformCheckTargets();
        if (!action->CanUse()) {
            return false;
        }
    }
    if (checkInRange && !action->InRange()) {
        return false;
    }
    if (!checkCanUse && ignoreCanUse) {
        action->SetIgnoreCanUse(true);
    }
    // Counted after the checks, so a user turned away above does not count. If that happens to all
    // users, `fired` stays 0 and the failing exit can follow.
    ++fired;
    switch (addType) {
        case BattleActionAddType::Try:
            user->Actions()->AddAccess(action, newTurn);
            return true;
        case BattleActionAddType::NextAction:
            user->Actions()->AddNextAction(action, nextActionChange);
            return true;
        case BattleActionAddType::SubAction: {
            auto running = BattleEventAction(runningEvent);
            if (!running) {
                return false;
            }
            if (subActionWait || subActionWaitBetween) {
                // Callback and list entry must be in place before AddSubAction, because the sub
                // action may end inside that call. Set afterwards, its end would be missed and the
                // event would wait for good.
                action->subActionFinishedCallback = QARN_BIND(this, SubActionFinished);
                firedSubActions.Add(action);
            }
            running->AddSubAction(action, subActionShareVariables, subActionShareFoundObjects);
            return true;
        }
    }
    return false;
}

void UseBattleActionStep::SubActionFinished(Ref<BaseAction> action) {
    // Remove stands before the `processingUser` test on purpose: the entry must go even while a
    // user is being handled, since ContinueUsers compares the list's count to see whether there is
    // anything to wait for.
    if (!runningEvent || !firedSubActions.Remove(action) || processingUser) {
        return;
    }
    // All users have been handled, so only the final wait is left. With two sub actions running,
    // the first to end leaves one in the list and nothing happens; the second empties it and
    // finishes the step.
    if (userIndex >= users.Count()) {
        if (subActionWait && firedSubActions.IsEmpty()) {
            Finish();
        }
        return;
    }
    // Here `timeBetween` starts when the sub action ends, not when it was added. Without
    // `subActionWaitBetween`, the loop or its timer already moves the users on, so nothing is
    // done.
    if (subActionWaitBetween) {
        if (timeBetween > 0) {
            runningEvent->StartContinue(timeBetween, this);
        } else {
            ContinueUsers();
        }
    }
}

}  // namespace QarnFramework::Events::Steps
