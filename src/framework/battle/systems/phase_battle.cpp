/*
 * Runs a battle in which whole factions take turns. A turn builds `phaseOrder`, and its front
 * entry is the running phase until that phase's end event is due. Within a phase, control circles
 * from `GetNextAction` through `SelectAction`, `ActionAdded` and `ActionFinished` until nobody is
 * left to choose; `NextPhase` then ends the open turns and moves on, or starts a new turn.
 * `currentFaction` holds those still to choose and `performedOrder` those whose turns must be
 * started or ended. Many steps continue from a callback or on the next frame, so the battle may
 * have changed or ended in between.
 */
#include "framework/battle/systems/phase_battle.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/battle_sorters.h"
#include "framework/battle/systems/phase_combatant_choice.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"

namespace QarnFramework {

QARN_CLASS(PhaseBattle, ActionPointBattle) {
    QARN_STORED_WITH(phaseFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(combatantOrderFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(calculateSecondaryFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(activeCommand, autoStartTurn, battleMenuKeyBack, combatantChoice, calculatePhase, initialValuePhase,
                sumValues, sorter, calculateCombatantOrder, initialValueCombatantOrder, calculateUseSecondaryCheck,
                initialValue2nd, combatantSorter, groupLeadersFirst);
    QARN_HOLDS(phaseOrder, currentFaction, phaseEvent, playerControlled);
    QARN_MEANS(activeCommand,
               "Each chosen action is used at once, before the next combatant of the phase chooses; off, the whole "
               "phase chooses first.");
    QARN_MEANS(autoStartTurn,
               "How the faction's combatants start their turns: PhaseStart, all as the phase starts; PhaseEnd, each as "
               "it acts, and those that did not act count as done at the phase's end; None, each as it acts.");
    QARN_MEANS(battleMenuKeyBack,
               "Closing the menu by the battle menu key goes back to choosing another combatant of the phase; off, the "
               "menu only closes.");
    QARN_MEANS(combatantChoice, "How the player picks which combatant of the phase acts next.");
    QARN_MEANS(calculatePhase, "Orders the factions' phases by `phaseFormulaID`, highest first; off, by `sorter`.");
    QARN_MEANS(phaseFormulaID,
               "The formula worked out for each member, giving the faction's phase value, with `calculatePhase`.");
    QARN_MEANS(initialValuePhase, "The value `phaseFormulaID` starts from.");
    QARN_MEANS(
        sumValues,
        "Adds up the members' values into the faction's phase value; off, the faction takes the highest of them.");
    QARN_MEANS(sorter, "How the factions' phases are ordered without `calculatePhase`.");
    QARN_MEANS(calculateCombatantOrder,
               "Orders a phase's combatants by `combatantOrderFormulaID`, highest first; off, by `combatantSorter`.");
    QARN_MEANS(combatantOrderFormulaID,
               "The formula that orders a phase's combatants, with `calculateCombatantOrder`.");
    QARN_MEANS(initialValueCombatantOrder, "The value `combatantOrderFormulaID` starts from.");
    QARN_MEANS(calculateUseSecondaryCheck,
               "Equal values of `combatantOrderFormulaID` are ordered by `calculateSecondaryFormulaID`.");
    QARN_MEANS(calculateSecondaryFormulaID, "The formula that orders equal values, with `calculateUseSecondaryCheck`.");
    QARN_MEANS(initialValue2nd, "The value `calculateSecondaryFormulaID` starts from.");
    QARN_MEANS(combatantSorter, "How a phase's combatants are ordered without `calculateCombatantOrder`.");
    QARN_MEANS(groupLeadersFirst, "The groups' leaders come first in a phase.");
}

namespace {

// An empty reference counts as not alive, so callers need no check of their own.
bool PhaseIsAlive(Ref<Combatant> combatant) {
    return combatant && !combatant->Status()->IsDead();
}

bool PhaseKeyPressed(int keyID) {
    return Qarn::InputKeys()->Get(keyID)->GetButton();
}

// Swaps in place, so the newcomer inherits the position of the old combatant. A list without the
// old one stays as it is.
void PhaseReplace(List<Ref<Combatant>>& list, Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    if (const int index = list.IndexOf(oldCombatant); index >= 0) {
        list[index] = newCombatant;
    }
}

}  // namespace

PhaseBattle::PhaseBattle()
    : sorter(Make<TypeSorter>(TypeSorter::Type::Name)), combatantSorter(Make<TypeSorter>(TypeSorter::Type::None)) {}

// The rules

bool PhaseBattle::IsMenuBackAllowed() {
    auto choice = combatantChoice;
    return choice->useCombatantChoice && !choice->autoSelect && choice->allowBack &&
           (!choice->autoSelectOne || choice->addEndPhase || (currentFaction && !currentFaction->IsEmpty()));
}

// The running phase stays at the front until `PhaseEndEvent` takes it off, so this is also right
// during the start event. It is -1 between the last phase and the next turn.
int PhaseBattle::CurrentFactionID() {
    return phaseOrder.IsEmpty() ? -1 : phaseOrder[0].factionID;
}

// Turns of phases

void PhaseBattle::StartBattle(bool changed) {
    ActionPointBattle::StartBattle(changed);
    selectingCombatant = {};
    // A system that takes over a running battle keeps its count of rounds, since the advantage
    // belongs to the battle's start. If both groups' conditions ask for the first phase, the
    // player's number of rounds is used.
    if (!changed) {
        firstPhaseRounds = 0;
        if (auto advantage = Qarn::Battle()->AdvantageSettings()) {
            if (advantage->playerGroupCondition->firstPhase) {
                firstPhaseRounds = advantage->playerGroupCondition->firstPhaseRounds;
            } else if (advantage->enemyGroupCondition->firstPhase) {
                firstPhaseRounds = advantage->enemyGroupCondition->firstPhaseRounds;
            }
        }
    }
    StartTurn();
}

void PhaseBattle::BuildPhaseOrder() {
    auto battle = Qarn::Battle();
    auto playerGroup = Qarn::Game()->ActiveGroup();
    auto leader = playerGroup ? playerGroup->Leader() : Ref<Combatant>();
    OrderedMap<int, List<Ref<Combatant>>> byFaction;
    // With a leader, the combatants come grouped by faction from the handler. Without one, the
    // living fighters are grouped here by the faction of their group.
    if (leader) {
        byFaction = Qarn::Game()->Combatants()->GetByFaction(leader, /*addPlayerGroup=*/true, {}, Consider::No,
                                                             Consider::Yes, {});
    } else {
        for (auto combatant : Qarn::Game()->Combatants()->GetInBattle()) {
            if (PhaseIsAlive(combatant)) {
                byFaction[combatant->Group()->FactionID()].Add(combatant);
            }
        }
    }

    List<int> factions;
    // Only the order of the factions is decided here, either by value, highest first, or by the
    // configured sorter. The members are sorted when their phase begins.
    if (calculatePhase) {
        List<PhaseSorter::Entry> values;
        for (const auto& [factionID, members] : byFaction) {
            values.Add({factionID, GetFactionValue(members)});
        }
        values.Sort(PhaseSorter());
        for (const auto& entry : values) {
            factions.Add(entry.first);
        }
    } else {
        for (const auto& [factionID, members] : byFaction) {
            factions.Add(factionID);
        }
        sorter->Sort(factions, QarnDataType::Faction);
    }

    for (int factionID : factions) {
        auto members = byFaction[factionID];
        for (auto combatant : members) {
            // Everyone goes back to `BeforeTurn`, because `SelectAction` and `TurnEnd` tell by
            // this state whether a turn has been started. Action time and actions per turn are
            // renewed only for those marked to receive them.
            combatant->Battle()->SetTurnState(CombatantTurnState::BeforeTurn);
            if (combatant->Battle()->ReceiveActionsPerTurn()) {
                actionTime->SetActionTime(combatant);
                actionsPerTurn->SetActionsPerTurn(combatant);
            }
        }
        // An advantage moves the player's faction, or the factions hostile to the player's group,
        // ahead of the calculated order. It holds while `firstPhaseRounds` is above 0.
        const bool first =
            firstPhaseRounds > 0 && playerGroup &&
            ((battle->Advantage() == GroupAdvantageType::Player && factionID == playerGroup->FactionID()) ||
             (battle->Advantage() == GroupAdvantageType::Enemy && playerGroup->IsEnemy(factionID)));
        Phase phase{factionID, Make<SharedList<Ref<Combatant>>>(members)};
        if (first) {
            phaseOrder.Insert(0, phase);
        } else {
            phaseOrder.Add(phase);
        }
    }
}

// Opens a new turn over all factions, but only after checking that the battle goes on. Everything
// left from the previous turn is dropped before the order is built, so no combatant is carried
// over in `currentFaction`.
void PhaseBattle::StartTurn() {
    auto battle = Qarn::Battle();
    battle->CheckBattleEnd();
    if (battle->BattleEnd() || battle->WaitForLastAction()) {
        return;
    }
    battle->SetTurn(battle->Turn() + 1);
    phaseOrder.Clear();
    currentFaction.reset();
    currentFactionID = -1;
    performingActions = false;
    if (!dynamicCombat) {
        battle->Actions()->ClearStack();
    }
    BuildPhaseOrder();
    // Counted down after the order was built, so a value of 2 favours exactly two turns: they are
    // built with 2 and 1, and the third with 0.
    if (firstPhaseRounds > 0) {
        --firstPhaseRounds;
    }
    NextPhase();
}

// Works out one number for a faction from its living members. Results of 30 and 50 give 80 with
// `sumValues` and 50 without. The count starts at 0, which is also the value when nobody is alive.
float PhaseBattle::GetFactionValue(const List<Ref<Combatant>>& combatants) {
    float value = 0.0f;
    auto formula = Qarn::Formulas()->Get(phaseFormulaID);
    for (auto combatant : combatants) {
        if (!PhaseIsAlive(combatant)) {
            continue;
        }
        const float result = formula->Calculate(FormulaCall(initialValuePhase, combatant, combatant));
        value = sumValues ? value + result : std::max(value, result);
    }
    return value;
}

// Closes the running phase. It may have to come back several times, since queued, casting or
// active actions are waited for first; only then are the turns ended and the end event played.
void PhaseBattle::NextPhase() {
    ClearPlayerChoice(/*close=*/true);
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    if (currentFaction) {
        for (auto combatant : *currentFaction) {
            if (!combatant) {
                continue;
            }
            switch (combatant->Battle()->TurnState()) {
                // Someone who began a turn but is still listed has not finished choosing, for
                // example when the player ended the phase. The choice is closed here and the
                // combatant queued, so that `TurnEnd` ends the turn properly.
                case CombatantTurnState::InTurn:
                    combatant->Actions()->SetFinishedChoosing(true);
                    combatant->Actions()->SetIsWaiting(false);
                    combatant->Battle()->SetReceiveActionsPerTurn(true);
                    performedOrder.AddUnique(combatant);
                    break;
                case CombatantTurnState::BeforeTurn:
                    // Those who never acted are queued only in this mode. `TurnEnd` finds them in
                    // `BeforeTurn` and lets them start and end their turn in one go.
                    if (autoStartTurn == PhaseTurnStartType::PhaseEnd) {
                        performedOrder.AddUnique(combatant);
                    }
                    break;
                case CombatantTurnState::AfterTurn:
                    break;
            }
        }
        // Emptied but not reset: a repeated call then finds nobody to queue again, and still sees
        // that a phase was running, so it goes to `TurnEnd`.
        currentFaction->Clear();
    }
    auto actions = battle->Actions();
    // Queued actions are performed before the phase may end. Once they are done, `ActionFinished`
    // leads back here through `GetNextAction`.
    if (actions->Has()) {
        PerformNextAction();
        return;
    }
    // Nothing here is sure to report back, so the same check is made again on the next frame until
    // nobody is choosing and no action is casting or active.
    if ((selectingCombatant && selectingCombatant->Actions()->IsChoosing()) || actions->HasCasting() ||
        actions->HasActive()) {
        Qarn::StartRoutine(NextPhaseNextFrame());
        return;
    }
    performingActions = false;
    phaseEventFlag = PhasePart::End;
    // Without a faction the turn has only just begun. No phase needs ending then, and `EventEnded`
    // goes straight to the first one.
    if (currentFaction) {
        TurnEnd();
    } else {
        EventEnded();
    }
}

Routine PhaseBattle::NextPhaseNextFrame() {
    co_await NextFrame();
    NextPhase();
}

// Ends the queued turns one after another. Each combatant is taken off the queue before its turn
// ends, and the callback enters this method again for the next. Those that cannot end a turn are
// passed over; the empty queue leads to the end event.
void PhaseBattle::TurnEnd() {
    while (!performedOrder.IsEmpty()) {
        auto combatant = performedOrder.TakeFirst();
        if (combatant->Battle()->TurnState() == CombatantTurnState::BeforeTurn) {
            combatant->Battle()->StartEndTurn(Notify(QARN_BIND(this, TurnEnd)));
            return;
        }
        if (combatant->Battle()->CanEndTurn()) {
            combatant->Battle()->EndTurn(Notify(QARN_BIND(this, TurnEnd)));
            return;
        }
    }
    PhaseEndEvent();
}

// Answers false when there is no event to play, and the caller must then go on by itself. On true,
// the phase waits until the event reports to `EventEnded`.
bool PhaseBattle::StartPhaseEvent(Ref<QarnPhaseChangeEvent> asset, Ref<SharedList<Ref<Combatant>>> members) {
    if (!asset) {
        return false;
    }
    phaseEvent = Make<PhaseChangeEvent>();
    phaseEvent->Load(asset);
    phaseEvent->SetMembers(members);
    phaseEvent->StartEvent(Ref<IEventStarter>(this), {});
    return true;
}

void PhaseBattle::PhaseEndEvent() {
    if (phaseOrder.IsEmpty()) {
        EventEnded();
        return;
    }
    // Taking the entry off here makes the next faction the front one. The members are still needed
    // for the event, so the entry is kept in a local.
    auto ending = phaseOrder.TakeFirst();
    auto faction = Qarn::Factions()->Get(ending.factionID);
    if (!StartPhaseEvent(faction->phaseEndAsset->Get(), ending.members)) {
        EventEnded();
    }
}

void PhaseBattle::EventEnded() {
    // Moves through the parts of a phase as a loop, because a faction without a start event goes
    // directly from `End` over `Start` to choosing. With an event, the method returns and is
    // entered again when the event ends, with the flag still on `Start`.
    while (true) {
        phaseEvent = {};
        if (phaseEventFlag == PhasePart::Start) {
            phaseEventFlag = PhasePart::None;
            if (autoStartTurn == PhaseTurnStartType::PhaseStart && currentFaction) {
                // `performedOrder` serves as the queue of turns to start here. `TurnStart` empties
                // it, and `SelectAction` later fills it again with those who act.
                performedOrder.AddRange(*currentFaction);
                TurnStart();
            } else {
                GetNextAction();
            }
        }
        if (phaseEventFlag != PhasePart::End) {
            return;
        }
        performedOrder.Clear();
        // The last phase has been taken off, so a new turn begins. The flag is cleared first,
        // since `StartTurn` may return early when the battle is over.
        if (phaseOrder.IsEmpty()) {
            phaseEventFlag = PhasePart::None;
            StartTurn();
            return;
        }
        phaseEventFlag = PhasePart::Start;
        currentFactionID = phaseOrder[0].factionID;
        currentFaction = phaseOrder[0].members->Items();
        CheckPhaseCombatants();
        auto faction = Qarn::Factions()->Get(currentFactionID);
        if (StartPhaseEvent(faction->phaseStartAsset->Get(), phaseOrder[0].members)) {
            return;
        }
    }
}

// As the starter of the phase events, the system has no object of its own in the scene. This and
// the two methods below pass the request on to the arena, and do nothing or give nothing without
// one.
void PhaseBattle::DontDestroy() {
    if (auto arena = Qarn::Battle()->BattleArena()) {
        arena->DontDestroy();
    }
}

void PhaseBattle::OnSceneLoaded() {
    if (auto arena = Qarn::Battle()->BattleArena()) {
        arena->OnSceneLoaded();
    }
}

Ref<Engine::WorldObject> PhaseBattle::WorldObject() {
    auto arena = Qarn::Battle()->BattleArena();
    return arena ? arena->WorldObject() : Ref<Engine::WorldObject>();
}

// Brings the list of those still to choose up to date. It runs at the phase's start and again
// before each choice, because actions in between can kill combatants or change the values that
// order them.
void PhaseBattle::CheckPhaseCombatants() {
    if (!currentFaction) {
        return;
    }
    currentFaction->RemoveIf([](const Ref<Combatant>& combatant) { return !PhaseIsAlive(combatant); });
    if (calculateCombatantOrder) {
        auto formula = Qarn::Formulas()->Get(combatantOrderFormulaID);
        for (auto combatant : *currentFaction) {
            combatant->Battle()->SetTurnValue(
                formula->Calculate(FormulaCall(initialValueCombatantOrder, combatant, combatant)));
        }
        // The ID -1 tells the sorter that there is no second formula, so equal values stay tied.
        currentFaction->Sort(TurnSorter{false, calculateUseSecondaryCheck ? calculateSecondaryFormulaID : -1,
                                        initialValue2nd, groupLeadersFirst});
    } else {
        combatantSorter->Sort(*currentFaction);
        // Sorted after the other order, so that leadership has the last word.
        if (groupLeadersFirst) {
            currentFaction->Sort(GroupLeaderSorter{});
        }
    }
}

// Starts the queued turns one at a time, coming back through the callback after each. Choosing
// begins only when all of them have started.
void PhaseBattle::TurnStart() {
    if (performedOrder.IsEmpty()) {
        GetNextAction();
        return;
    }
    auto combatant = performedOrder.TakeFirst();
    combatant->Battle()->StartTurn(/*canPerform=*/true, Notify(QARN_BIND(this, TurnStart)));
}

// Choosing

void PhaseBattle::GetNextAction() {
    Qarn::StartRoutine(GetNextActionNextFrame());
}

Routine PhaseBattle::GetNextActionNextFrame() {
    // The frame's wait lets the caller finish first and keeps a chain of instant actions from
    // nesting ever deeper. The battle's state has to be checked afterwards, since it can end
    // meanwhile.
    co_await NextFrame();
    auto battle = Qarn::Battle();
    if (!battle->IsBattleRunning() || battle->WaitForLastAction()) {
        co_return;
    }
    CheckPhaseCombatants();
    if (phaseOrder.IsEmpty()) {
        StartTurn();
        co_return;
    }
    // A combatant with actions left goes on choosing before anyone else gets a chance.
    if (selectingCombatant && selectingCombatant->Actions()->CanChoose()) {
        if (selectingCombatant->IsPlayerControlled()) {
            inPlayerSelection = true;
        }
        SelectAction(selectingCombatant);
        co_return;
    }
    selectingCombatant = {};
    if (!currentFaction || currentFaction->IsEmpty()) {
        NextPhase();
        co_return;
    }
    playerControlled->Clear();
    int canChoose = 0;
    // The first of the player's combatants that the AI controls, or -1. With `forceAICombatants`
    // these act before the player is offered a choice.
    int aiIndex = -1;
    const bool useChoice = combatantChoice->useCombatantChoice;
    for (int i = 0; i < currentFaction->Count(); ++i) {
        auto combatant = (*currentFaction)[i];
        if (combatant->Actions()->CanChoose()) {
            ++canChoose;
        }
        if (combatant->IsPlayerControlled()) {
            playerControlled->Add(combatant);
            if (useChoice && combatantChoice->forceAICombatants && aiIndex < 0 && combatant->IsAIControlled()) {
                aiIndex = i;
            }
        }
    }
    // Those left in the list may all be unable to choose, for example when their actions are used
    // up, so a list that is not empty does not keep the phase open.
    if (canChoose == 0) {
        NextPhase();
        co_return;
    }
    // The player picks only when no forced AI combatant waits and nobody is set to choose
    // automatically. Otherwise the next one is taken from the list without asking.
    if (aiIndex < 0 && !playerControlled->IsEmpty() && groupAuto.IsEmpty() && useChoice) {
        inPlayerSelection = true;
        combatantChoice->Show(playerControlled);
        co_return;
    }
    // Without a forced AI combatant, -1 becomes 0 and the first in the phase's order is taken;
    // with `aiIndex` 2 it is the third.
    const int index = std::max(aiIndex, 0);
    auto taken = (*currentFaction)[index];
    currentFaction->RemoveAt(index);
    selectingCombatant = taken;
    SelectAction(taken);
}

void PhaseBattle::SelectAction(Ref<Combatant> combatant) {
    // An empty action stands for no choice, so the flow continues even though this combatant
    // cannot act.
    if (!combatant || !combatant->Actions()->CanChoose()) {
        Qarn::Battle()->Actions()->AddAccess({});
        return;
    }
    // Noted before choosing, so that `TurnEnd` finds the combatant even if no action follows.
    // Several actions in one phase still give a single entry.
    performedOrder.AddUnique(combatant);
    const bool newTurn = combatant->Battle()->TurnState() != CombatantTurnState::InTurn;
    if (IsGroupAuto(combatant)) {
        combatant->Actions()->ChooseAutoAccess(newTurn);
    } else {
        combatant->Actions()->ChooseAccess(newTurn, autoCallBattleMenu);
    }
}

// Switches from the combatant now choosing to another, or ends the phase when given nothing. The
// old one must be put back before its remembered index is cleared, and the new one is looked up
// only afterwards, because putting someone back shifts the positions.
void PhaseBattle::CombatantSelected(Ref<Combatant> combatant) {
    if (auto selecting = selectingCombatant) {
        if (auto menu = selecting->Battle()->BattleMenu()) {
            menu->CloseSilent();
            menu->SetIsOpen(false);
        }
        selecting->Actions()->SetIsWaiting(false);
        selecting->Actions()->SetIsChoosing(false);
        CombatantCanceled(selecting, /*unsetLatestTurn=*/combatant.IsNull());
    }
    ClearPlayerChoice(/*close=*/!combatantChoice->keepOpen || !combatant);
    if (!combatant) {
        selectingCombatant = {};
        NextPhase();
        return;
    }
    const int index = currentFaction ? currentFaction->IndexOf(combatant) : -1;
    if (index < 0) {
        Qarn::Battle()->Actions()->AddAccess({});
        return;
    }
    selectingCombatant = combatant;
    // Remembered for cancelling and for the next and previous keys: it is the gap the combatant
    // leaves in the list.
    selectingCombatantIndex = index;
    currentFaction->RemoveAt(index);
    SelectAction(combatant);
}

// Undoes a selection by putting the combatant back where it was taken from. The second of three
// has index 1; two remain, and inserting at 1 restores the order. If the list has shrunk to nobody
// meanwhile, `min` gives 0. Without a remembered index it goes to the end.
void PhaseBattle::CombatantCanceled(Ref<Combatant> user, bool unsetLatestTurn) {
    user->Battle()->SetActionTimeRunning(false);
    if (currentFaction && !currentFaction->Contains(user)) {
        if (selectingCombatantIndex >= 0) {
            currentFaction->Insert(std::min(selectingCombatantIndex, currentFaction->Count()), user);
        } else {
            currentFaction->Add(user);
        }
    }
    // The selection is withdrawn, so its turn must not be ended along with those who acted. If it
    // was already in its turn, `NextPhase` finds it in `currentFaction` and queues it again.
    if (user == selectingCombatant) {
        performedOrder.Remove(user);
        selectingCombatant = {};
        if (unsetLatestTurn) {
            Qarn::Battle()->FireLatestTurn({});
        }
    }
}

void PhaseBattle::BattleMenuCanceled(Ref<Combatant> combatant) {
    inPlayerSelection = false;
    CombatantCanceled(combatant, /*unsetLatestTurn=*/true);
    GetNextAction();
}

void PhaseBattle::ClearPlayerChoice(bool close) {
    playerControlled->Clear();
    if (close) {
        combatantChoice->Close();
    }
    selectingCombatantIndex = -1;
}

// True means that the click was used to select the combatant. It must still be waiting in the
// running phase and be able to choose.
bool PhaseBattle::CombatantClicked(Ref<Combatant> combatant) {
    auto choice = combatantChoice;
    if (!inPlayerSelection || !choice->useCombatantChoice || !choice->allowClicking || !combatant ||
        !combatant->Actions()->CanChoose() || !currentFaction || !currentFaction->Contains(combatant)) {
        return false;
    }
    // `playerControlled` is filled while the choice is offered and emptied once someone is picked.
    // Beyond that, a click may only switch away from another player combatant whose menu is open
    // and not in `Target` or `Command` mode.
    if (!playerControlled->Contains(combatant)) {
        auto selecting = selectingCombatant;
        auto menu = selecting ? selecting->Battle()->BattleMenu() : Ref<ActiveBattleMenu>();
        if (!choice->allowClickingWhileSelected || !selecting || selecting == combatant ||
            !selecting->IsPlayerControlled() || !menu || menu->Mode() == BattleMenuMode::Target ||
            menu->Mode() == BattleMenuMode::Command) {
            return false;
        }
    }
    CombatantSelected(combatant);
    return true;
}

void PhaseBattle::Tick() {
    TickBattleMenuKeys(battleMenuKeyBack);
    ChoiceKeys();
    if (phaseEvent && phaseEvent->Executing()) {
        phaseEvent->Tick(Qarn::Game()->DeltaTime());
    }
}

void PhaseBattle::ChoiceKeys() {
    auto choice = combatantChoice;
    if (!choice->useCombatantChoice || !choice->useKeys || !inPlayerSelection || !currentFaction ||
        !((selectingCombatant && selectingCombatant->IsPlayerControlled()) || !playerControlled->IsEmpty())) {
        return;
    }
    const int count = currentFaction->Count();
    // Ending the phase works even when nobody else is left in the list, while the other two keys
    // need someone to switch to.
    if (PhaseKeyPressed(choice->endPhaseKeyID)) {
        choice->PlayEndPhaseClip();
        CombatantSelected({});
    } else if (count > 0 && PhaseKeyPressed(choice->nextCombatantKeyID)) {
        choice->PlayChangeCombatantClip();
        const int index = selectingCombatantIndex;
        // The chosen combatant is missing from the list, so its old index now points to its
        // successor. With the second of three chosen, index 1 is the third; with the third chosen,
        // index 2 equals the count of 2 and wraps to the first.
        CombatantSelected((*currentFaction)[index < 0 || index >= count ? 0 : index]);
    } else if (count > 0 && PhaseKeyPressed(choice->previousCombatantKeyID)) {
        choice->PlayChangeCombatantClip();
        const int index = selectingCombatantIndex - 1;
        // One before the gap is the predecessor. From the first combatant this gives -1, and
        // without a selection -2; both wrap to the last in the list.
        CombatantSelected((*currentFaction)[index < 0 || index >= count ? count - 1 : index]);
    }
}

// Performing

void PhaseBattle::ActionAdded(Ref<BaseAction> action) {
    if (action && action->User() && currentFaction) {
        currentFaction->Remove(action->User());
    }
    inPlayerSelection = false;
    // Without `activeCommand` the actions are collected: as long as someone may still choose, the
    // next choice is asked for and nothing is performed. The last chooser falls through and sets
    // the queue going.
    if (!activeCommand) {
        auto selecting = selectingCombatant;
        if (performingActions || !currentFaction || !currentFaction->IsEmpty() ||
            (selecting && (selecting->Actions()->IsChoosing() || selecting->Actions()->CanChoose()))) {
            GetNextAction();
            return;
        }
    }
    ClearPlayerChoice(/*close=*/true);
    performingActions = true;
    PerformNextAction();
}

void PhaseBattle::PerformNextAction3() {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    auto actions = battle->Actions();
    if (actions->Has()) {
        // Nothing may be ready although actions are queued. The empty report hands the decision to
        // `ActionFinished`, which tries again or moves on.
        auto action = actions->NextPerformable();
        if (!action) {
            ActionFinished({});
        } else if (!action->IsCasting()) {
            PerformAction(action);
        } else if (dynamicCombat) {
            PerformingAction(action);
        }
    } else if (activeCommand) {
        GetNextAction();
    } else if (!actions->HasActive() && !actions->HasCasting()) {
        // Nothing was queued and nothing runs that would report back: the phase goes on from here. Waiting would
        // leave the battle standing when the last chooser added nothing.
        ActionFinished({});
    }
}

// Decides what follows an action: another queued one, the next choice, or a new turn. An empty
// action is allowed and only means that the flow goes on.
void PhaseBattle::ActionFinished(Ref<BaseAction> action) {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    auto actions = battle->Actions();
    auto mark = [&action] {
        if (action) {
            action->notifiedFinished = true;
        }
    };
    // An action can report more than once, and only its first report may advance the phase. Later
    // reports at most start the next queued action in dynamic combat; that one is marked
    // beforehand, so its own end does not advance the phase a second time.
    if (action && action->notifiedFinished && !battle->WaitForLastAction()) {
        if (activeCommand && dynamicCombat && actions->Has()) {
            auto next = actions->NextPerformable();
            if (!next) {
                ActionFinished({});
                return;
            }
            next->notifiedFinished = true;
            if (!next->IsCasting()) {
                PerformAction(next);
            } else {
                PerformingAction(next);
            }
        }
        return;
    }
    if (actions->Has()) {
        mark();
        PerformNextAction();
        return;
    }
    auto selecting = selectingCombatant;
    if (activeCommand || !phaseOrder.IsEmpty()) {
        mark();
        if (activeCommand && selecting && selecting->Battle()->CanEndTurn()) {
            // Its turn is ended right here, so it is taken off the queue and `TurnEnd` does not
            // handle it again at the phase's end. The next choice waits for the callback.
            performedOrder.Remove(selecting);
            selecting->Battle()->EndTurn(Notify(QARN_BIND(this, GetNextAction)));
        } else {
            GetNextAction();
        }
        return;
    }
    // No phase is left, so a new turn is due, but actions still casting or active in dynamic
    // combat are allowed to finish first. The action stays unmarked, so a later report can still
    // get through.
    if (dynamicCombat && (actions->HasCasting() || actions->HasActive())) {
        return;
    }
    mark();
    if (selecting && selecting->Battle()->CanEndTurn()) {
        performedOrder.Remove(selecting);
        selecting->Battle()->EndTurn(Notify(QARN_BIND(this, StartTurn)));
    } else {
        StartTurn();
    }
}

// Leaves nobody to choose, so the next `GetNextAction` goes to `NextPhase`. The faction itself
// stays set, which lets the phase end with its turns and its event.
void PhaseBattle::ClearCurrentFaction() {
    if (currentFaction) {
        currentFaction->Clear();
    }
}

// Who takes part

void PhaseBattle::CombatantChanged(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    if (oldCombatant == selectingCombatant) {
        selectingCombatant = newCombatant;
        PhaseReplace(performedOrder, oldCombatant, newCombatant);
    }
    if (newCombatant->IsPlayerControlled()) {
        PhaseReplace(playerControlled->Items(), oldCombatant, newCombatant);
    } else {
        // One the player does not control may not be offered for choosing, so the old entry is
        // removed without a replacement.
        playerControlled->Remove(oldCombatant);
    }
    if (currentFaction) {
        PhaseReplace(*currentFaction, oldCombatant, newCombatant);
    }
    for (int i = 0; i < phaseOrder.Count(); ++i) {
        PhaseReplace(phaseOrder[i].members->Items(), oldCombatant, newCombatant);
    }
}

void PhaseBattle::CombatantLeftBattleGroup(Ref<Combatant> combatant) {
    ActionPointBattle::CombatantLeftBattleGroup(combatant);
    for (int i = 0; i < phaseOrder.Count(); ++i) {
        phaseOrder[i].members->Remove(combatant);
    }
}

// Lets a latecomer act within this turn if its faction's phase is running or still to come. If
// that phase is over, nothing is added, and the combatant is taken in when the next turn builds
// its order.
void PhaseBattle::CombatantJoinTurnOrder(Ref<Combatant> combatant) {
    const int factionID = combatant->Group()->FactionID();
    if (factionID == currentFactionID) {
        if (currentFaction) {
            currentFaction->AddUnique(combatant);
        }
        return;
    }
    for (int i = 0; i < phaseOrder.Count(); ++i) {
        if (phaseOrder[i].factionID == factionID && !phaseOrder[i].members->Contains(combatant)) {
            phaseOrder[i].members->Add(combatant);
            return;
        }
    }
}

// Drops the phases and their combatants, so the next battle does not begin with fighters of this
// one. The choice has been closed at the top, so the last call only clears the list and the index.
void PhaseBattle::EndBattle() {
    combatantChoice->Close();
    ActionPointBattle::EndBattle();
    phaseOrder.Clear();
    currentFaction.reset();
    currentFactionID = -1;
    ClearPlayerChoice(/*close=*/false);
}

}  // namespace QarnFramework
