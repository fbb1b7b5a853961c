/*
 * Starts battles from events and steers the one that is running: its end, system, escape,
 * timebars, phases and camera. Many of the steps make a single call on the battle or one of its
 * systems and leave going on to their base. `StartBattleStep` instead hands its event to the arena
 * and stays unfinished until the battle gives it back, and `CheckBattleAdvantageStep` picks one of
 * three ways on. Steps that depend on the kind of event or battle test for it and do nothing when
 * it doesn't fit.
 */
#include "framework/events/steps/battle/battle_steps.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(StartBattleStep, BaseEventStep) {
    QARN_STORED(onObject, join);
    QARN_MEANS(onObject,
               "The objects whose battle component starts the fight; without one, the combatants among "
               "them are fought. Without either, the event goes straight on.");
    QARN_MEANS(join, "Further combatants that join the fight as it starts.");
}

QARN_CLASS(EndBattleStep, InstantStep) {
    QARN_STORED(outcome);
    QARN_MEANS(outcome,
               "How the battle ends: in victory, escape, defeat or leaving the arena, which decides its end events and "
               "gains.");
}

QARN_CLASS(CancelBattleEndStep, InstantStep) {}

QARN_CLASS(ChangeBattleTypeStep, InstantStep) {
    QARN_STORED(type, clear, stop);
    QARN_MEANS(type,
               "The battle system that the running battle switches to: turn-based or active-time, real-time or phase.");
    QARN_MEANS(clear, "The battle actions waiting to be used are dropped on the change.");
    QARN_MEANS(stop, "The battle actions running now stop on the change.");
}

QARN_CLASS(ChangeCanEscapeBattleStep, InstantStep) {
    QARN_STORED(canEscape);
    QARN_MEANS(canEscape, "The player may escape from the running battle; off, not.");
}

QARN_CLASS(BlockActiveTimeStep, InstantStep) {
    QARN_STORED(block);
    QARN_MEANS(block, "Stops the active time battle's timebars from filling; off, lets them fill again.");
}

QARN_CLASS(CheckBattleAdvantageStep, BaseEventStep) {
    QARN_STORED(nextPlayer, nextEnemy);
    QARN_MEANS(nextPlayer,
               "The step that follows when the player's group has the advantage at the battle's start; `next` follows "
               "without one.");
    QARN_MEANS(nextEnemy, "The step that follows when the enemy group has the advantage.");
}

QARN_CLASS(EndPhaseStep, InstantStep) {}

QARN_CLASS(PhaseSelectingUserStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject,
               "In a phase battle, the first combatant is chosen as the next to act, as if the player had clicked it.");
}

QARN_CLASS(RestoreControlStep, InstantStep) {}

QARN_CLASS(SetBattleSceneIDStep, InstantStep) {
    QARN_STORED(remove);
    QARN_MEANS(remove,
               "Forgets the battle as finished in its scene, so that it can be fought again; off, marks it finished.");
}

QARN_CLASS(ToggleBattleCameraStep, InstantStep) {
    QARN_STORED(toggleState);
    QARN_MEANS(toggleState,
               "Lets the battle camera look at the battle's targets, as the player's toggle key does; off, it stops "
               "looking at them.");
}

// Shared by the steps for the battle advantage and the scene ID, so that both name the same kinds
// of event in their `Info`.
List<const ClassInfo*> BattleFlowEventKinds() {
    return {&BattleStartEvent::classInfo, &BattleEvent::classInfo, &BattleEndEvent::classInfo,
            &PhaseChangeEvent::classInfo};
}

// Gives an empty reference for an event that isn't a `BattleEvent`, so callers have to test the
// result before using it.
Ref<BaseAction> BattleEventAction(Ref<BaseEvent> event) {
    auto battleEvent = As<BattleEvent>(event);
    return battleEvent ? battleEvent->Action() : Ref<BaseAction>();
}

// Starting

EventStepInfo StartBattleStep::Info() {
    return InFamily(*this, "Battle/Battle", {&GameEvent::classInfo});
}

// Looks for an arena first, then builds one from the combatants found, and gives up if there are
// neither. Once there is an arena, everything the battle and the event's return depend on is set
// up before `StartEvent`, which comes last.
void StartBattleStep::Execute(Ref<BaseEvent> event) {
    const auto objects = SelectedObjects(event, onObject);
    auto arena = ComponentHelper::GetInChildren<BattleComponent>(objects);
    if (!arena) {
        // Reached only when no battle component was found, so an existing arena wins over
        // combatants among the same objects. The empty test keeps a battle from being created with
        // nobody to fight.
        if (const auto combatants = ComponentHelper::GetCombatants(objects); !combatants.IsEmpty()) {
            arena = BattleComponent::CreateBattle(combatants);
        }
    }
    if (!arena) {
        // The only way through this method that finishes the step itself; with an arena, the event
        // is left for the arena to resume.
        event->StepFinished(next);
        return;
    }
    // Has to happen before `StartEvent`, as these combatants are to be there when the fight
    // begins. Each selection is looked up by itself, and one that finds nobody is skipped.
    for (auto selection : join) {
        if (const auto joiners = SelectedCombatants(event, selection); !joiners.IsEmpty()) {
            arena->JoinOnStart(joiners);
        }
    }
    // The step isn't finished here, so the event is told beforehand where to go on when it is
    // resumed after the battle.
    event->SetNextStep(next);
    // The event outlives this call and still refers to its starter, so the starter is asked to
    // stay. An event may have none, hence the test.
    if (auto starter = event->Starter()) {
        starter->DontDestroy();
    }
    // A blocking event gives its control block back for the battle; the arena takes it again at the end.
    if (auto gameEvent = As<GameEvent>(event); gameEvent && gameEvent->blockingEvent) {
        // Takes back one block. Only a `GameEvent` with `blockingEvent` on has one to give back;
        // for another event this would lift a block that it doesn't hold.
        Qarn::Control()->SetEventBlock(-1);
    }
    arena->StartEvent(event);
}

// The running battle

void EndBattleStep::Apply(Ref<BaseEvent>) {
    Qarn::Battle()->EndBattle(outcome);
}

EventStepInfo CancelBattleEndStep::Info() {
    return InFamily(*this, "Battle/Battle", {&BattleEvent::classInfo});
}

void CancelBattleEndStep::Apply(Ref<BaseEvent>) {
    Qarn::Battle()->CancelBattleEnd();
}

void ChangeBattleTypeStep::Apply(Ref<BaseEvent>) {
    Qarn::Battle()->ChangeType(type, /*clearActions=*/clear, /*stopActions=*/stop);
}

void ChangeCanEscapeBattleStep::Apply(Ref<BaseEvent>) {
    Qarn::Battle()->SetCanEscape(canEscape);
}

void BlockActiveTimeStep::Apply(Ref<BaseEvent>) {
    Qarn::BattleSystem()->activeTime->SetBlockTick(block);
}

EventStepInfo CheckBattleAdvantageStep::Info() {
    return InFamily(*this, "Battle/Battle", BattleFlowEventKinds());
}

// Each way through finishes the step once: the two advantages return straight after their call,
// and `None` leaves the switch for the shared call at the end.
void CheckBattleAdvantageStep::Execute(Ref<BaseEvent> event) {
    switch (Qarn::Battle()->Advantage()) {
        case GroupAdvantageType::Player:
            event->StepFinished(nextPlayer);
            return;
        case GroupAdvantageType::Enemy:
            event->StepFinished(nextEnemy);
            return;
        case GroupAdvantageType::None:
            break;
    }
    event->StepFinished(next);
}

// The index order is 0 for `next`, 1 for the player and 2 for the enemy. `GetNext` and `SetNext`
// use the same order, so the three must change together, or a label would name the wrong way on.
std::string CheckBattleAdvantageStep::GetNextName(int index) {
    switch (index) {
        case 1:
            return "Player";
        case 2:
            return "Enemy";
        default:
            return "None";
    }
}

// An index other than 1 or 2 falls back to `next`, as it does in `SetNext`.
int CheckBattleAdvantageStep::GetNext(int index) {
    return index == 1 ? nextPlayer : index == 2 ? nextEnemy : next;
}

// The choice yields the field itself, not a copy of its value, so the assignment writes to the
// chosen one: index 2 with value 7 sets `nextEnemy` to 7.
void CheckBattleAdvantageStep::SetNext(int index, int value) {
    (index == 1 ? nextPlayer : index == 2 ? nextEnemy : next) = value;
}

// Needs both a `BattleEvent` and a phase battle; otherwise the phase system isn't touched and the
// event just goes on.
void EndPhaseStep::Apply(Ref<BaseEvent> event) {
    if (Is<BattleEvent>(event) && Qarn::Battle()->IsPhase()) {
        Qarn::BattleSystem()->phase->ClearCurrentFaction();
    }
}

void PhaseSelectingUserStep::Apply(Ref<BaseEvent> event) {
    if (!Qarn::Battle()->IsPhase()) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            // Returns after the first combatant that exists, so at most one is chosen: from an
            // empty entry, A and B, it is A.
            Qarn::BattleSystem()->phase->CombatantClicked(combatant);
            return;
        }
    }
}

EventStepInfo RestoreControlStep::Info() {
    return InFamily(*this, "Battle/Battle", {&BattleEvent::classInfo});
}

// Control is restored only in a real-time battle and only for an action whose user is the player.
// The action has to be tested first, since it is empty outside battle events and its user is asked
// for last.
void RestoreControlStep::Apply(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    if (action && Qarn::Battle()->IsRealTime() && Qarn::Game()->PlayerHandler()->IsPlayer(action->User())) {
        Qarn::Control()->RestoreControl();
    }
}

EventStepInfo SetBattleSceneIDStep::Info() {
    return InFamily(*this, "Battle/Battle", BattleFlowEventKinds());
}

// The arena is taken from the event's starter, so an event begun by something else changes
// nothing. The flag is turned round on the way: `remove` on passes `finished` as false.
void SetBattleSceneIDStep::Apply(Ref<BaseEvent> event) {
    if (auto arena = As<BattleComponent>(event->Starter())) {
        arena->SetSceneID(/*finished=*/!remove);
    }
}

// Passes on a fixed state instead of flipping the current one, so running the step twice asks for
// the same state both times.
void ToggleBattleCameraStep::Apply(Ref<BaseEvent>) {
    Qarn::BattleCamera()->SetToggleState(toggleState);
}

}  // namespace QarnFramework::Events::Steps
