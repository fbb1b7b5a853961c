/*
 * Carries out the event steps that act on the battle action behind a running event: damage dealers
 * and zones, targets, costs, calculation, and outcomes fixed ahead. Two bases fetch the action and
 * call ApplyTo() or HoldsFor() only when there is one, so those hooks may use it unchecked. Steps
 * with more than two exits override Execute() instead and must report to the event once
 * themselves, on whichever path they leave. CalculateStep does so later, from a callback, and
 * remembers the event until then. The outcome steps communicate through the predetermined results
 * kept on the action: one step stores them and another can branch on them.
 */
#include "framework/events/steps/battle/battle_action_steps.h"

#include "engine/scene/world_object.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/actions/damage_dealer.h"
#include "framework/battle/actions/damage_zone.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/items/shortcuts/ability_shortcut.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BattleActionInstantStep, InstantStep) {}

QARN_CLASS(BattleActionConditionStep, ConditionStep) {}

QARN_CLASS(ActivateDamageDealerStep, BattleActionInstantStep) {
    QARN_STORED(onObject, activate, useActionTags, activationTags, addAudio, useActionAudio, useSoundType);
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    QARN_STORED(targetSound);
    // An index into the event's own audio clips, not the ID of a data entry as soundTypeID is; id4
    // does the same for the event's models.
    QARN_STORED_WITH(id3, Plain);
    QARN_STORED(audio, addModel, useActionModel);
    QARN_STORED_WITH(id4, Plain);
    QARN_STORED(mountModel, stopParticles, stopAfter, after);
    QARN_MEANS(
        onObject,
        "The objects whose damage dealers (in them or their children) are switched on or off for the event's action.");
    QARN_MEANS(activate,
               "Switches the damage dealers on for the action, so that they hit; off, switches them off and forgets "
               "the action.");
    QARN_MEANS(useActionTags, "The damage dealers answer to the action's own activation tags too.");
    QARN_MEANS(activationTags,
               "Tags the damage dealers answer to; a dealer matching none stays off unless the action's own settings "
               "take it.");
    QARN_MEANS(addAudio, "With `activate`, the damage dealers play a sound when they hit.");
    QARN_MEANS(useActionAudio, "With `addAudio`, the sound is the one the action's damage dealer settings give.");
    QARN_MEANS(useSoundType,
               "With `addAudio` and without `useActionAudio`, the sound is one of the sound type `soundTypeID`.");
    QARN_MEANS(soundTypeID, "With `useSoundType`, the sound type played.");
    QARN_MEANS(targetSound,
               "With `useSoundType`, the sound comes from the damage dealer's own combatant (the one it sits on, else "
               "the action's user); off, from the action's user.");
    QARN_MEANS(
        id3,
        "With `addAudio` and neither `useActionAudio` nor `useSoundType`, the index of the event's audio clip played.");
    QARN_MEANS(audio, "With `addAudio`, how the sound is played: volume and the like.");
    QARN_MEANS(addModel, "With `activate`, the damage dealers place a model where they hit.");
    QARN_MEANS(useActionModel, "With `addModel`, the model is the one the action's damage dealer settings give.");
    QARN_MEANS(id4, "With `addModel` and without `useActionModel`, the index of the event's model placed.");
    QARN_MEANS(mountModel, "With `addModel`, the model is fastened to what is hit.");
    QARN_MEANS(stopParticles, "With `addModel`, the model's particles stop after `stopAfter` seconds.");
    QARN_MEANS(stopAfter, "With `stopParticles`, the seconds until the particles stop.");
    QARN_MEANS(after, "With `addModel`, the seconds after which the placed model is removed.");
}

QARN_CLASS(AddTargetToActionStep, BattleActionInstantStep) {
    QARN_STORED(changeType, targetObject);
    QARN_MEANS(changeType,
               "How the combatants of `targetObject` go into the action's targets: added, removed, set, or the targets "
               "cleared.");
    QARN_MEANS(targetObject, "The combatants added to, removed from or set as the action's targets.");
}

QARN_CLASS(CalculateStep, BaseEventStep) {
    QARN_STORED(animate, reconsume, setFactor, dmgFactor, useOtherTargets, otherTargets, useCritical, nextCritical,
                useMiss, nextMiss, useBlock, nextBlock);
    // Working state and not a setting: the event whose calculation is under way, set by Execute()
    // and emptied before that event moves on.
    QARN_HOLDS(runningEvent);
    QARN_MEANS(animate, "Plays the hit animations of the targets while the action's effects are worked out.");
    QARN_MEANS(reconsume, "The action's costs are paid again with this calculation, even when they were paid already.");
    QARN_MEANS(setFactor, "Multiplies the action's damage by `dmgFactor` for this calculation.");
    QARN_MEANS(dmgFactor, "With `setFactor`, the factor of the damage; 1 keeps it.");
    QARN_MEANS(useOtherTargets,
               "Works the action out on the combatants of `otherTargets`, in place of its own targets.");
    QARN_MEANS(otherTargets, "With `useOtherTargets`, the combatants the action works on.");
    QARN_MEANS(useCritical, "Gives the step the exit `nextCritical`, followed after a critical hit.");
    QARN_MEANS(nextCritical, "With `useCritical`, the step that follows a critical hit.");
    QARN_MEANS(useMiss, "Gives the step the exit `nextMiss`, followed when the action missed.");
    QARN_MEANS(nextMiss, "With `useMiss`, the step that follows a miss.");
    QARN_MEANS(useBlock, "Gives the step the exit `nextBlock`, followed when the action was blocked.");
    QARN_MEANS(nextBlock, "With `useBlock`, the step that follows a block.");
}

QARN_CLASS(CanUseActionStep, BattleActionConditionStep) {}

QARN_CLASS(ChangeActionCostStep, BattleActionInstantStep) {
    QARN_STORED(value);
    QARN_MEANS(value,
               "The cost the action now has: what it takes from the user's action bar in an active time battle, or its "
               "turn cost in a turn based one.");
}

QARN_CLASS(CheckActionCostStep, BattleActionConditionStep) {
    QARN_STORED(check);
    QARN_MEANS(check, "How the action's cost is compared, and with what.");
}

QARN_CLASS(CheckUserStep, ConditionStep) {
    QARN_STORED(pCon);
    QARN_MEANS(pCon, "`next` follows when the action's user is controlled by the player; off, when it is not.");
}

QARN_CLASS(ConsumeCostsStep, BattleActionInstantStep) {}

QARN_CLASS(DamageMultiplierStep, BattleActionInstantStep) {
    QARN_STORED(mult);
    QARN_MEANS(mult, "The factor the action's damage is multiplied by from now on.");
}

QARN_CLASS(EndBattleActionStep, BattleActionInstantStep) {}

QARN_CLASS(LearnActionAbilityStep, BattleActionConditionStep) {
    QARN_STORED(useCopy, isGroupAbility, showNotification, showConsole, usedObject);
    QARN_MEANS(useCopy,
               "The combatants learn a copy of the action's ability as it is, with its use count and the like; off, "
               "the ability at its level.");
    QARN_MEANS(isGroupAbility, "The ability is learned by the combatant's group, for all its members.");
    QARN_MEANS(showNotification, "Shows the notification that an ability was learned.");
    QARN_MEANS(showConsole, "Writes the learned ability into the console.");
    QARN_MEANS(usedObject,
               "The combatants who learn the ability of the event's action; `next` follows when one learned it.");
}

QARN_CLASS(NoTimeConsumeStep, BattleActionInstantStep) {}

QARN_CLASS(NoUseCostsStep, BattleActionInstantStep) {}

QARN_CLASS(UseDamageZoneStep, BattleActionConditionStep) {
    QARN_STORED(onObject, fromChildren, fromParent, oneTimeDamage, oneTarget);
    QARN_MEANS(onObject,
               "The objects whose damage zones take effect for the event's action; `next` follows when one did.");
    QARN_MEANS(fromChildren, "Uses the damage zones in the objects' children too.");
    QARN_MEANS(fromParent, "Uses the damage zones in the objects' parents too.");
    QARN_MEANS(oneTimeDamage, "Only the first damage zone of each object takes effect.");
    QARN_MEANS(oneTarget, "Stops after the first object whose damage zone took effect.");
}

QARN_CLASS(DetermineActionOutcomeStep, BaseEventStep) {
    QARN_STORED(useOnce, useOtherTargets, otherTargets, nextCritical, nextMiss, nextBlock);
    QARN_MEANS(useOnce, "The outcome decided holds for the action's next calculation only; off, for each of them.");
    QARN_MEANS(useOtherTargets,
               "Decides the outcome for the combatants of `otherTargets`, in place of the action's targets.");
    QARN_MEANS(otherTargets, "With `useOtherTargets`, the combatants whose outcome is decided.");
    QARN_MEANS(nextCritical, "The step that follows when the outcome decided is a critical hit.");
    QARN_MEANS(nextMiss, "The step that follows when the outcome decided is a miss.");
    QARN_MEANS(nextBlock, "The step that follows when the outcome decided is a block.");
}

QARN_CLASS(CheckDeterminedActionOutcomeStep, BaseEventStep) {
    QARN_STORED(checkCombatant, usedObject, nextCritical, nextMiss, nextBlock, nextUndetermined);
    QARN_MEANS(
        checkCombatant,
        "Tests the outcome decided for the combatants of `usedObject`, in place of the action's outcome as a whole.");
    QARN_MEANS(usedObject, "With `checkCombatant`, the combatants whose decided outcome is tested.");
    QARN_MEANS(nextCritical, "The step that follows when the outcome decided is a critical hit.");
    QARN_MEANS(nextMiss, "The step that follows when the outcome decided is a miss.");
    QARN_MEANS(nextBlock, "The step that follows when the outcome decided is a block.");
    QARN_MEANS(nextUndetermined, "The step that follows when no outcome was decided.");
}

QARN_CLASS(SetDeterminedActionOutcomeStep, BattleActionInstantStep) {
    QARN_STORED(result, useOnce, useOtherTargets, otherTargets);
    QARN_MEANS(result,
               "The outcome the action will have on the targets: hit, critical, miss or block; none forgets a decided "
               "outcome.");
    QARN_MEANS(useOnce, "The outcome holds for the action's next calculation only; off, for each of them.");
    QARN_MEANS(useOtherTargets,
               "Sets the outcome for the combatants of `otherTargets`, in place of the action's targets.");
    QARN_MEANS(otherTargets, "With `useOtherTargets`, the combatants whose outcome is set.");
}

namespace {

List<Ref<Combatant>> ActionStepCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<Combatant>> combatants;
    for (auto combatant : SelectedCombatants(event, selection)) {
        // Empty entries are dropped here, so the callers can use the combatants without a check of
        // their own. Order and repeated entries are kept.
        if (combatant) {
            combatants.Add(combatant);
        }
    }
    return combatants;
}

/// The other targets, or a copy of the action's own.
List<Ref<Combatant>> ActionStepTargets(Ref<BaseEvent> event, Ref<BaseAction> action, bool useOtherTargets,
                                       Ref<EventObjectSetting> otherTargets) {
    // The copy lets the caller go on with a fixed list even if the action's targets change
    // meanwhile. The action's own targets are not filtered for empty entries, unlike the other
    // selection.
    return useOtherTargets ? ActionStepCombatants(event, otherTargets) : List<Ref<Combatant>>(action->target);
}

EventStepInfo ActionStepInfo(BaseEventStep& step, std::string family = "Battle/Action") {
    // Passes the class info of BattleEvent along with the family, so that all the steps here are
    // tied to battle events in the same way.
    return InFamily(step, std::move(family), {&BattleEvent::classInfo});
}

}  // namespace

EventStepInfo BattleActionInstantStep::Info() {
    return ActionStepInfo(*this);
}

void BattleActionInstantStep::Apply(Ref<BaseEvent> event) {
    // In an event without a battle action the step simply does nothing.
    if (auto action = BattleEventAction(event)) {
        ApplyTo(event, action);
    }
}

EventStepInfo BattleActionConditionStep::Info() {
    return ActionStepInfo(*this);
}

bool BattleActionConditionStep::Holds(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    // Without an action the condition is false, so the event takes the same exit as for a test
    // that failed.
    return action && HoldsFor(event, action);
}

// Damage dealers and zones

void ActivateDamageDealerStep::ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) {
    for (auto object : SelectedObjects(event, onObject)) {
        if (!object) {
            continue;
        }
        // The search covers a whole object tree, so one selected object can switch several
        // dealers.
        for (auto dealer : object->GetComponentsInChildren<DamageDealer>()) {
            if (dealer) {
                Activate(event, action, dealer);
            }
        }
    }
}

void ActivateDamageDealerStep::Activate(Ref<BaseEvent> event, Ref<BaseAction> action, Ref<DamageDealer> dealer) {
    if (activate) {
        // Can be empty, hence the tests further down. With useActionAudio or useActionModel on and
        // no activation settings, nothing is set, and the step does not fall back to its own sound
        // or model.
        auto activation = action->GetDamageDealerActivation();
        dealer->SetAction(action);
        if (addAudio) {
            if (useActionAudio) {
                if (activation) {
                    activation->AddAudio(dealer, action->User());
                }
            } else if (useSoundType) {
                if (targetSound) {
                    // The dealer gets the sound type, not a clip, as the clip depends on its own
                    // combatant. In the other branch the clip is looked up at once from the
                    // action's user, and without a user no sound is set.
                    dealer->SetAudioType(soundTypeID, audio);
                } else if (auto user = action->User()) {
                    dealer->SetAudioClip(user->Animations()->GetAudioClip(soundTypeID), audio);
                }
            } else {
                dealer->SetAudioClip(event->GetAudioClip(id3), audio);
            }
        }
        if (addModel) {
            if (useActionModel) {
                if (activation) {
                    activation->AddModel(dealer);
                }
            } else {
                // -1 tells the dealer not to stop the particles: with stopAfter at 2 it gets 2
                // when stopParticles is on and -1 when it is off.
                dealer->SetModel(event->GetModel(id4), mountModel, after, stopParticles ? stopAfter : -1.0f);
            }
        }
    } else {
        // Switching off drops the action but leaves the dealer's sound and model settings as they
        // were.
        dealer->SetAction(Ref<BaseAction>());
    }
    List<std::string> tags;
    if (useActionTags) {
        // Collected in a list of the step's own, so appending the extra tags does not alter those
        // of the action. Tags "a" from the action and "b" from the step give "a", "b".
        tags = action->GetActivationTags();
    }
    tags.AddRange(activationTags);
    // Comes last, so that a dealer being switched on already has its action, sound and model
    // before it can hit. The tags are passed when switching off as well.
    dealer->SetDamageActive(activate, tags);
}

bool UseDamageZoneStep::HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) {
    bool hit = false;
    for (auto object : SelectedObjects(event, onObject)) {
        if (!object) {
            continue;
        }
        List<Ref<DamageZone>> zones;
        if (fromChildren) {
            zones = object->GetComponentsInChildren<DamageZone>();
            if (fromParent) {
                for (auto zone : object->GetComponentsInParent<DamageZone>()) {
                    // A zone found by both searches must be entered once, or it would deal its
                    // damage twice.
                    zones.AddUnique(zone);
                }
            }
        } else if (fromParent) {
            zones = object->GetComponentsInParent<DamageZone>();
        } else {
            // With both switches off, just the zones on the object itself count.
            zones = object->GetComponents<DamageZone>();
        }
        bool objectHit = false;
        for (auto zone : zones) {
            if (!zone) {
                continue;
            }
            zone->Damage(action);
            // Counts as an effect as soon as Damage() has been called, whatever that call
            // achieved.
            objectHit = true;
            // Tested after an actual zone was used, so empty entries before it do not use up the
            // one allowed.
            if (oneTimeDamage) {
                break;
            }
        }
        hit = hit || objectHit;
        // Objects without a zone do not end the search: if the second of three objects is the
        // first to have one, the first is passed over and the third is not reached.
        if (oneTarget && objectHit) {
            break;
        }
    }
    return hit;
}

// Targets, costs and time

EventStepInfo AddTargetToActionStep::Info() {
    return Titled(ActionStepInfo(*this), "Change Action Targets");
}

void AddTargetToActionStep::ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) {
    // Resolved before the targets are touched. If the selection draws on the action's current
    // targets, Set still has them after the list has been cleared.
    const auto combatants = ActionStepCombatants(event, targetObject);
    switch (changeType) {
        case ListChangeType::Clear:
            action->target.Clear();
            break;
        case ListChangeType::Set:
            action->target.Clear();
            action->target.AddRange(combatants);
            break;
        case ListChangeType::Add:
            // Appends without comparing, so a combatant that is already a target is entered again.
            action->target.AddRange(combatants);
            break;
        case ListChangeType::Remove:
            for (auto combatant : combatants) {
                action->target.Remove(combatant);
            }
            break;
    }
}

bool CanUseActionStep::HoldsFor(Ref<BaseEvent>, Ref<BaseAction> action) {
    return action->CanUse();
}

void ChangeActionCostStep::ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) {
    // Evaluated at this moment; a later change of the value does not reach the action.
    action->SetActionCost(value->GetValue(event));
}

bool CheckActionCostStep::HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) {
    return check->Check(action->ActionCost(), event);
}

EventStepInfo CheckUserStep::Info() {
    return ActionStepInfo(*this);
}

bool CheckUserStep::Holds(Ref<BaseEvent> event) {
    // Tests for a battle event and not for an action, which is why this step derives from
    // ConditionStep directly and asks the event for its user.
    if (!Is<BattleEvent>(event)) {
        return false;
    }
    for (auto user : event->GetActorCombatant(0)) {
        if (user) {
            // The first combatant that is not empty decides. With pCon off and a user the player
            // does not control, both sides are false and the condition holds.
            return user->IsPlayerControlled() == pCon;
        }
    }
    // Without a user the answer is false whatever pCon says, so a false result does not prove the
    // opposite of pCon.
    return false;
}

void ConsumeCostsStep::ApplyTo(Ref<BaseEvent>, Ref<BaseAction> action) {
    action->ConsumeCosts();
}

void DamageMultiplierStep::ApplyTo(Ref<BaseEvent>, Ref<BaseAction> action) {
    // Replaces the factor and does not add to it: a step with 2 followed by one with 3 leaves 3,
    // not 6.
    action->damageMultiplier = mult;
}

void EndBattleActionStep::ApplyTo(Ref<BaseEvent>, Ref<BaseAction> action) {
    action->ClearEvents();
}

void NoTimeConsumeStep::ApplyTo(Ref<BaseEvent>, Ref<BaseAction> action) {
    action->SetConsumeTime(false);
}

void NoUseCostsStep::ApplyTo(Ref<BaseEvent>, Ref<BaseAction> action) {
    // Marks the costs as paid without taking them. A CalculateStep with `reconsume` takes the mark
    // back, so the costs would then be due again.
    action->SetConsumeDone(true);
}

std::string LearnActionAbilityStep::GetNextName(int index) {
    // Exit 0 is the one followed when HoldsFor() returns true.
    return index == 0 ? "Learned" : "Not Learned";
}

bool LearnActionAbilityStep::HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) {
    auto ability = As<AbilityShortcut>(action->Shortcut());
    // Both tests are needed: the action has to be of the ability type, and its shortcut has to be
    // an ability shortcut, because the ID, level or copy is taken from it.
    if (!action->IsType(ActionType::Ability) || !ability) {
        return false;
    }
    auto access = Qarn::Access()->Combatant();
    bool learned = false;
    for (auto combatant : ActionStepCombatants(event, usedObject)) {
        // The copy is made inside the loop, so each combatant gets a shortcut of its own and later
        // changes to one do not show in another. Without useCopy just ID and level are passed on.
        const bool now = useCopy
                             ? access->LearnAbility(combatant, isGroupAbility, As<AbilityShortcut>(ability->GetCopy(1)),
                                                    showNotification, showConsole)
                             : access->LearnAbility(combatant, isGroupAbility, ability->ID(), ability->Level(),
                                                    showNotification, showConsole);
        // The call above is made before this line combines the results. Written as `learned ||
        // access->...`, the first success would keep the remaining combatants from learning.
        learned = learned || now;
    }
    return learned;
}

// Calculating

EventStepInfo CalculateStep::Info() {
    return ActionStepInfo(*this);
}

List<int*> CalculateStep::Exits() {
    // Holds pointers to the step's own fields, so the other methods can read and write an exit by
    // its position. Positions shift with the switches: with all three on, a miss is exit 2; with
    // useCritical off, it is exit 1. The list is rebuilt on each call and so follows the switches.
    List<int*> exits{&next};
    if (useCritical) {
        exits.Add(&nextCritical);
    }
    if (useMiss) {
        exits.Add(&nextMiss);
    }
    if (useBlock) {
        exits.Add(&nextBlock);
    }
    return exits;
}

std::string CalculateStep::GetNextName(int index) {
    const auto exits = Exits();
    if (index <= 0 || index >= exits.Count()) {
        return "Next";
    }
    const int* exit = exits[index];
    // Compares addresses, since the index alone does not tell which exit it is once a switch is
    // off.
    return exit == &nextCritical ? "Critical" : exit == &nextMiss ? "Miss" : "Block";
}

int CalculateStep::GetNextCount() {
    return Exits().Count();
}

int CalculateStep::GetNext(int index) {
    const auto exits = Exits();
    // An index outside the list falls back to `next`; with two exits, asking for 5 reads `next`.
    return *exits.GetOr(index, &next);
}

void CalculateStep::SetNext(int index, int value) {
    // Writing works the same way, so an index that does not exist changes `next`.
    const auto exits = Exits();
    *exits.GetOr(index, &next) = value;
}

void CalculateStep::Execute(Ref<BaseEvent> event) {
    // Set before Calculate() is called, because the callback needs it and may come at once.
    runningEvent = event;
    auto battleEvent = As<BattleEvent>(event);
    auto action = BattleEventAction(event);
    if (!action) {
        // Emptied before the event goes on. Should StepFinished() lead back to this step, emptying
        // it afterwards would wipe out the event of the new run.
        runningEvent = {};
        event->StepFinished(next);
        return;
    }
    // battleEvent is not tested itself; the line relies on BattleEventAction() giving an action
    // for battle events alone. It stands before the test for targets, so the flag is off even when
    // there is nothing to calculate.
    battleEvent->calcNeeded = false;
    auto targets = ActionStepTargets(event, action, useOtherTargets, otherTargets);
    if (!action->HasTargets(targets)) {
        runningEvent = {};
        event->StepFinished(next);
        return;
    }
    // Without setFactor, or when the value is missing, the factor is 1 and leaves the damage as it
    // is.
    const float factor = setFactor && dmgFactor ? dmgFactor->GetValue(event) : 1.0f;
    if (reconsume) {
        // Takes back the mark that the costs are paid, so that this calculation charges them
        // again. It has to come before Calculate().
        action->SetConsumeDone(false);
    }
    // Execute() ends here without finishing the step. The event waits until
    // ActionCalculationFinished() is called with the results.
    action->Calculate(targets, factor, animate, Ref<WorldObject>(), QARN_BIND(this, ActionCalculationFinished));
}

void CalculateStep::ActionCalculationFinished(Ref<ActionResults> results) {
    auto event = runningEvent;
    // Guards against a call when no calculation is pending: after the first call the event is
    // gone, so a repeated one cannot finish the step twice.
    if (!event) {
        return;
    }
    runningEvent = {};
    int exit = next;
    if (results) {
        switch (results->GetResult()) {
            case BattleActionResult::Block:
                // The switch counts here too: a block with useBlock off follows `next`, even if
                // nextBlock still holds a step from earlier. Misses and critical hits work alike.
                exit = useBlock ? nextBlock : next;
                break;
            case BattleActionResult::Miss:
                exit = useMiss ? nextMiss : next;
                break;
            case BattleActionResult::Critical:
                exit = useCritical ? nextCritical : next;
                break;
            case BattleActionResult::Hit:
                // A hit keeps `next`, as do missing results.
                break;
        }
    }
    event->StepFinished(exit);
}

// Outcomes decided ahead

EventStepInfo DetermineActionOutcomeStep::Info() {
    return ActionStepInfo(*this, "Battle/Action Outcome");
}

std::string DetermineActionOutcomeStep::GetNextName(int index) {
    // The numbers are fixed here, unlike those of CalculateStep, since all four exits always
    // exist. GetNext() and SetNext() use the same numbers and must change together with these.
    switch (index) {
        case 1:
            return "Critical";
        case 2:
            return "Miss";
        case 3:
            return "Block";
        default:
            return "Next (Hit)";
    }
}

int DetermineActionOutcomeStep::GetNext(int index) {
    return index == 1 ? nextCritical : index == 2 ? nextMiss : index == 3 ? nextBlock : next;
}

// The conditional yields the field itself and not its value, so the assignment writes into the
// chosen exit. An index other than 1, 2 or 3 writes `next`.
void DetermineActionOutcomeStep::SetNext(int index, int value) {
    (index == 1 ? nextCritical : index == 2 ? nextMiss : index == 3 ? nextBlock : next) = value;
}

void DetermineActionOutcomeStep::Execute(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    if (!action) {
        event->StepFinished(next);
        return;
    }
    auto targets = ActionStepTargets(event, action, useOtherTargets, otherTargets);
    action->PredetermineResults(useOnce, targets);
    int exit = next;
    // The decision is read back from the action, where it also stays for
    // CheckDeterminedActionOutcomeStep. If nothing was stored, the event goes on with `next` as
    // for a hit.
    if (auto results = action->PredeterminedResults()) {
        switch (results->GetResult()) {
            case BattleActionResult::Critical:
                exit = nextCritical;
                break;
            case BattleActionResult::Miss:
                exit = nextMiss;
                break;
            case BattleActionResult::Block:
                exit = nextBlock;
                break;
            case BattleActionResult::Hit:
                break;
        }
    }
    event->StepFinished(exit);
}

EventStepInfo CheckDeterminedActionOutcomeStep::Info() {
    return Titled(ActionStepInfo(*this, "Battle/Action Outcome"), "Check Det. Action Outcome");
}

std::string CheckDeterminedActionOutcomeStep::GetNextName(int index) {
    switch (index) {
        case 1:
            return "Critical";
        case 2:
            return "Miss";
        case 3:
            return "Block";
        case 4:
            // The fifth exit exists only in this step: it tests an outcome that may never have
            // been decided, while DetermineActionOutcomeStep decides one itself.
            return "Undetermined";
        default:
            return "Hit";
    }
}

int CheckDeterminedActionOutcomeStep::GetNext(int index) {
    // Uses the numbering of GetNextName(); 0 and unknown numbers lead to the exit for a hit.
    return index == 1   ? nextCritical
           : index == 2 ? nextMiss
           : index == 3 ? nextBlock
           : index == 4 ? nextUndetermined
                        : next;
}

void CheckDeterminedActionOutcomeStep::SetNext(int index, int value) {
    (index == 1   ? nextCritical
     : index == 2 ? nextMiss
     : index == 3 ? nextBlock
     : index == 4 ? nextUndetermined
                  : next) = value;
}

void CheckDeterminedActionOutcomeStep::Execute(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    auto results = action ? action->PredeterminedResults() : Ref<ActionResultsPredetermined>();
    // A missing action and an action without a decided outcome end up at the same exit.
    if (!results) {
        event->StepFinished(nextUndetermined);
        return;
    }
    if (checkCombatant) {
        // All the selected combatants are passed together and give a single result. Each case
        // returns, so the test of the action as a whole further down is reached with
        // checkCombatant off.
        switch (results->GetResult(ActionStepCombatants(event, usedObject))) {
            case CombatantBattleActionResult::Hit:
                event->StepFinished(next);
                return;
            case CombatantBattleActionResult::Critical:
                event->StepFinished(nextCritical);
                return;
            case CombatantBattleActionResult::Miss:
                event->StepFinished(nextMiss);
                return;
            case CombatantBattleActionResult::Block:
                event->StepFinished(nextBlock);
                return;
            case CombatantBattleActionResult::None:
                // Results exist for the action but give none for these combatants, which counts as
                // undetermined.
                event->StepFinished(nextUndetermined);
                return;
        }
    }
    // BattleActionResult has no case for "none" here, so once results exist this test leads to one
    // of the four outcomes. Each return keeps the step from being finished a second time at the
    // end.
    switch (results->GetResult()) {
        case BattleActionResult::Critical:
            event->StepFinished(nextCritical);
            return;
        case BattleActionResult::Miss:
            event->StepFinished(nextMiss);
            return;
        case BattleActionResult::Block:
            event->StepFinished(nextBlock);
            return;
        case BattleActionResult::Hit:
            break;
    }
    event->StepFinished(next);
}

EventStepInfo SetDeterminedActionOutcomeStep::Info() {
    return Titled(ActionStepInfo(*this, "Battle/Action Outcome"), "Set Det. Action Outcome");
}

void SetDeterminedActionOutcomeStep::ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) {
    if (result == CombatantBattleActionResult::None) {
        // Drops the results of the whole action: useOtherTargets and otherTargets are not looked
        // at, so a decision cannot be forgotten for single combatants this way.
        action->SetPredeterminedResults(Ref<ActionResultsPredetermined>());
        return;
    }
    // Starts from an empty object and carries nothing over from results set earlier. A step for
    // one combatant followed by a step for another thus hands over results that name just the
    // second.
    auto results = Make<ActionResultsPredetermined>();
    results->useOnce = useOnce;
    for (auto combatant : ActionStepTargets(event, action, useOtherTargets, otherTargets)) {
        // Needed for the action's own targets, which are copied with any empty entries they hold.
        if (combatant) {
            results->Add(combatant, result);
        }
    }
    action->SetPredeterminedResults(results);
}

}  // namespace QarnFramework::Events::Steps
