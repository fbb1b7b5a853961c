/*
 * Runs turn based battles in three modes over one cycle. StartTurn sorts the living combatants
 * into turnOrder, GetNextAction takes the next one able to choose, ActionAdded passes its choice
 * on, PerformNextAction3 starts queued actions, and ActionFinished decides between another choice,
 * the end of a turn and a new round. Classic collects choices before performing, Active performs
 * after a choice, and MultiTurns rebuilds the order after a combatant's turn. The turn order,
 * selectingCombatant and performedOrder carry the state between these steps, which often continue
 * through notifications or in a later frame.
 */
#include "framework/battle/systems/turn_based_battle.h"

#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(TurnBasedBattle, ActionPointBattle) {
    QARN_STORED_WITH(turnFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(turnSecondaryFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(turnOrderSelectingInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(turnOrderNoneInfo, Per(QarnDataType::Language));
    QARN_STORED(mode, autoStartTurn, initialValueTurn, invertTurnOrder, turnUseSecondaryCheck, initialValue2nd,
                groupLeadersFirst, battleMenuKeyEndsTurn, canAutoAttack, blockAutoAttackMenu, turnOrderCounter);
    QARN_HOLDS(turnOrder, updateHUDHandler);
    QARN_MEANS(mode,
               "How turns go: classic, all choose and then all act in order; active, each chooses and acts in turn; "
               "multi turns, turn values decide who acts next, so the quick act more often.");
    QARN_MEANS(autoStartTurn,
               "Outside multi turns, every combatant's turn starts as the round begins, one after the other; off, each "
               "starts when it comes to choose.");
    QARN_MEANS(turnFormulaID, "The formula that gives a combatant's turn value, which orders the turns.");
    QARN_MEANS(initialValueTurn, "The value `turnFormulaID` starts from.");
    QARN_MEANS(invertTurnOrder,
               "Lower turn values go first; in multi turns, the values are worked out only once and the acting one's "
               "value is taken off the others'.");
    QARN_MEANS(turnUseSecondaryCheck, "Equal turn values are ordered by `turnSecondaryFormulaID`.");
    QARN_MEANS(turnSecondaryFormulaID, "The formula that orders equal turn values, with `turnUseSecondaryCheck`.");
    QARN_MEANS(initialValue2nd, "The value `turnSecondaryFormulaID` starts from.");
    QARN_MEANS(groupLeadersFirst,
               "In the rounds of a side's first move, the groups' leaders go first; not in multi turns.");
    QARN_MEANS(battleMenuKeyEndsTurn,
               "Closing the menu by the battle menu key gives up the combatant's choosing, so the battle goes on to "
               "the next; off, the menu only closes.");
    QARN_MEANS(canAutoAttack, "Combatants may make their auto attacks in these battles.");
    QARN_MEANS(blockAutoAttackMenu, "No auto attacks while the combatant chooses in a menu.");
    QARN_MEANS(turnOrderCounter,
               "How a combatant's place in the turn order is written: a letter, a number or nothing.");
    QARN_MEANS(turnOrderSelectingInfo, "The text of the turn order place of the combatant that is choosing.");
    QARN_MEANS(turnOrderNoneInfo, "The text of a combatant that has no place in the turn order.");
}

namespace {

bool TurnBasedIsAlive(Ref<Combatant> combatant) {
    return combatant && !combatant->Status()->IsDead();
}

// Leaves the cost as it is when the switch is off or the key is not in the data. The switch must
// therefore hold its loaded value before this is called.
void TurnBasedReadCost(Ref<DataObject> data, std::string_view key, bool own, Ref<ActionCost>& cost) {
    Ref<DataObject> older;
    if (own && data->Get(key, older)) {
        cost = Make<ActionCost>();
        cost->cost->SetData(older);
    }
}

}  // namespace

// Reads the current layout first and then accepts two older ones on top: the mode as a pair of
// flags, and the action costs as separate entries.
void TurnBasedBattle::SetData(Ref<DataObject> data) {
    ActionPointBattle::SetData(data);
    bool activeCommand = false;
    if (data->Get("activeCommand", activeCommand)) {
        bool multiTurns = false;
        data->Get("useMultiTurns", multiTurns);
        // The multi turns flag counts only together with activeCommand; when activeCommand is
        // false the mode is Classic whatever the other flag says.
        mode =
            activeCommand ? (multiTurns ? TurnBasedMode::MultiTurns : TurnBasedMode::Active) : TurnBasedMode::Classic;
    }
    Ref<DataObject> older;
    // The presence of this key shows that the action settings lie directly in this data, so the
    // record can read them itself. Otherwise an entry for the default cost marks the layout with
    // one entry per cost.
    if (data->Contains<bool>("addActionsPerTurn")) {
        actionsPerTurn->SetData(data);
    } else if (data->Get("defaultActionCost", older)) {
        actionsPerTurn->defaultActionCostSetting->cost->SetData(older);
        auto costs = actionsPerTurn;
        TurnBasedReadCost(data, "defaultAbilityCost", costs->ownAbilityCost, costs->defaultAbilityCostSetting);
        TurnBasedReadCost(data, "defaultItemCost", costs->ownItemCost, costs->defaultItemCostSetting);
        TurnBasedReadCost(data, "defendCost", costs->ownDefendCost, costs->defendCostSetting);
        TurnBasedReadCost(data, "escapeCost", costs->ownEscapeCost, costs->escapeCostSetting);
        TurnBasedReadCost(data, "noneCost", costs->ownNoneCost, costs->noneCostSetting);
        TurnBasedReadCost(data, "changeMemberCost", costs->ownChangeMemberCost, costs->changeMemberCostSetting);
        TurnBasedReadCost(data, "gridMoveCost", costs->ownGridMoveCost, costs->gridMoveCostSetting);
    }
}

void TurnBasedBattle::FireHUDUpdate() {
    updateHUDHandler();
}

// The start of a battle and of its turns

void TurnBasedBattle::StartBattle(bool changed) {
    ActionPointBattle::StartBattle(changed);
    selectingCombatant = {};
    turnOrder.Clear();
    performedOrder.Clear();
    performingActions = false;
    FireHUDUpdate();
    // When the system changes during a battle, the first move rounds and the first turn mark keep
    // their values, so an advantage is not granted again.
    if (!changed) {
        firstMoveRounds = 0;
        isFirstTurn = true;
        if (auto advantage = Qarn::Battle()->AdvantageSettings()) {
            // The player side is asked first; when both sides are set to have the first move, its
            // number of rounds is the one used.
            if (advantage->playerGroupCondition->firstMove) {
                firstMoveRounds = advantage->playerGroupCondition->firstMoveRounds;
            } else if (advantage->enemyGroupCondition->firstMove) {
                firstMoveRounds = advantage->enemyGroupCondition->firstMoveRounds;
            }
        }
    }
    StartTurn();
}

void TurnBasedBattle::EndBattle() {
    ActionPointBattle::EndBattle();
    turnOrder.Clear();
    FireHUDUpdate();
}

// Gives the living members of a group their turn value for the round and adds them to the list,
// unsorted. The dead are left out and their values stay as they are.
void TurnBasedBattle::GroupTurnInit(const List<Ref<Combatant>>& group, List<Ref<Combatant>>& list, int lastOrderCount) {
    for (auto combatant : group) {
        if (!TurnBasedIsAlive(combatant)) {
            continue;
        }
        auto battle = combatant->Battle();
        if (mode == TurnBasedMode::MultiTurns) {
            // Values add up from round to round: one who gains 4 a round and is not reset stands
            // at 8 in the second. With the inverted order they are worked out in the first round
            // only, since GetNextActionNextFrame then counts them down.
            if (!invertTurnOrder || isFirstTurn) {
                battle->SetTurnValue(battle->TurnValue() + GetTurnCalculation(combatant));
            }
            battle->SetTurnState(CombatantTurnState::BeforeTurn);
        } else if (battle->TurnState() == CombatantTurnState::InTurn) {
            // One still in its turn gets no new calculation but a value from its old place. With
            // place 1 and 3 entries left over from the last order, that is -2.
            battle->SetTurnValue(static_cast<float>(battle->LastTurnIndex() - lastOrderCount));
        } else {
            battle->SetTurnValue(battle->TurnValue() + GetTurnCalculation(combatant));
            battle->SetTurnState(CombatantTurnState::BeforeTurn);
        }
        list.Add(combatant);
    }
}

// Starts a round, or in MultiTurns the search for the next to act. The battle's end is checked
// first, so no round is counted or order built once it is over or waiting for its last action.
void TurnBasedBattle::StartTurn() {
    auto battle = Qarn::Battle();
    battle->CheckBattleEnd();
    if (battle->BattleEnd() || battle->WaitForLastAction()) {
        return;
    }
    battle->SetTurn(battle->Turn() + 1);
    performingActions = false;
    selectingCombatant = {};
    // In dynamic combat actions may still overlap the start of the round, so the stack is kept.
    if (!dynamicCombat) {
        battle->Actions()->ClearStack();
    }

    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    auto handler = Qarn::Game()->Combatants();
    auto group = Qarn::Game()->ActiveGroup();
    // Without a leader there is no one to tell sides by. Everybody in battle then goes into the
    // first list and the order is made in a single sort.
    if (auto leader = group ? group->Leader() : Ref<Combatant>()) {
        handler->Get(allies, enemies, leader, /*addPlayerGroup=*/true, {}, Consider::Ignore, Consider::Yes, {});
    } else {
        allies = handler->GetInBattle();
    }

    // Must be read before turnOrder is replaced below, because GroupTurnInit sets it against
    // places in the old order.
    const int lastOrderCount = turnOrder.Count();
    const bool firstMove = battle->Advantage() != GroupAdvantageType::None && firstMoveRounds > 0;
    List<Ref<Combatant>> playerSide;
    List<Ref<Combatant>> enemySide;
    GroupTurnInit(allies, playerSide, lastOrderCount);
    // Without a first move, the enemies join the same list and are sorted among the allies. With
    // one, the sides stay apart so that they can be sorted separately.
    GroupTurnInit(enemies, firstMove ? enemySide : playerSide, lastOrderCount);

    if (firstMove) {
        auto sorter = OrderSorter();
        sorter.leadersFirst = groupLeadersFirst && mode != TurnBasedMode::MultiTurns;
        playerSide.Sort(sorter);
        enemySide.Sort(sorter);
        // The side with the advantage has to stand in front before the lists are joined. Appending
        // after sorting keeps the slowest of that side ahead of the quickest of the other.
        if (battle->Advantage() == GroupAdvantageType::Enemy) {
            std::swap(playerSide, enemySide);
        }
        playerSide.AddRange(enemySide);
        // Counted per round built here: with 2, the first two orders put one side in front and the
        // third mixes both.
        --firstMoveRounds;
    } else {
        playerSide.Sort(OrderSorter());
    }

    // Cleared only after GroupTurnInit has run for both groups, as it reads the mark to decide
    // whether inverted values are worked out.
    isFirstTurn = false;
    turnOrder = playerSide;
    performedOrder.Clear();
    for (int i = 0; i < turnOrder.Count(); ++i) {
        // These places are what GroupTurnInit uses next round for those still in their turn.
        turnOrder[i]->Battle()->SetLastTurnIndex(i);
    }
    FireHUDUpdate();

    if (mode != TurnBasedMode::MultiTurns && autoStartTurn) {
        // The list serves here as the queue of turns to start. TurnStart empties it, and
        // afterwards it collects the choosers whose turns have to be ended.
        performedOrder = turnOrder;
        TurnStart();
    } else {
        GetNextAction();
    }
}

// Starts one combatant's turn and is called again by the notification when that is done, so the
// starts follow each other. Choosing begins once the list is empty.
void TurnBasedBattle::TurnStart() {
    if (performedOrder.IsEmpty()) {
        GetNextAction();
        return;
    }
    auto combatant = performedOrder.TakeFirst();
    combatant->Battle()->StartTurn(/*canPerform=*/true, Notify(QARN_BIND(this, TurnStart)));
}

// Choosing

bool TurnBasedBattle::CanGoOnChoosing(Ref<Combatant> combatant) {
    return dynamicCombat ? combatant->Actions()->CanContinueChoosing() : combatant->Actions()->CanChoose();
}

void TurnBasedBattle::GetNextAction() {
    Qarn::StartRoutine(GetNextActionNextFrame());
}

// Picks who chooses next, in this order: the current chooser while it can go on, then the next in
// turnOrder, then the queued actions, and last a new round.
Routine TurnBasedBattle::GetNextActionNextFrame() {
    // The frame's pause lets the calls that led here return before a new choice opens. The
    // battle's state is tested after it, since the battle may have ended meanwhile.
    co_await NextFrame();
    auto battle = Qarn::Battle();
    if (!battle->IsBattleRunning() || battle->WaitForLastAction()) {
        co_return;
    }
    // A combatant with actions left keeps its place as chooser. It is not a new turn, so its turn
    // is not started over.
    if (selectingCombatant && CanGoOnChoosing(selectingCombatant)) {
        if (IsGroupAuto(selectingCombatant)) {
            selectingCombatant->Actions()->ChooseAutoAccess(/*newTurn=*/false);
        } else {
            selectingCombatant->Actions()->ChooseAccess(/*newTurn=*/false, autoCallBattleMenu);
        }
        co_return;
    }
    if (!turnOrder.IsEmpty()) {
        selectingCombatant = GetNextSelectingCombatant();
        FireHUDUpdate();
        if (auto chosen = selectingCombatant) {
            // The inverted order counts down like a clock. With 3, 5 and 9, the one at 3 acts, the
            // others drop to 2 and 6, and it is set to 0 itself. The chosen one has already left
            // turnOrder, so the loop does not touch it.
            if (mode == TurnBasedMode::MultiTurns && invertTurnOrder) {
                const float wait = chosen->Battle()->TurnValue();
                for (auto other : turnOrder) {
                    other->Battle()->SetTurnValue(other->Battle()->TurnValue() - wait);
                }
                chosen->Battle()->SetTurnValue(0.0f);
            }
            // Remembered so that TurnEndClassic can end its turn later, in the order of choosing.
            // One that chooses several times is listed once.
            performedOrder.AddUnique(chosen);
            // False for a combatant whose turn is already running, for example after
            // autoStartTurn, so it is not begun twice.
            const bool newTurn = chosen->Battle()->TurnState() != CombatantTurnState::InTurn;
            if (IsGroupAuto(chosen)) {
                chosen->Actions()->ChooseAutoAccess(newTurn);
            } else {
                chosen->Actions()->ChooseAccess(newTurn, autoCallBattleMenu);
            }
            co_return;
        }
    }
    // No one is left to choose. Waiting actions are performed first; a new round comes only with
    // an empty queue.
    if (battle->Actions()->Has()) {
        selectingCombatant = {};
        FireHUDUpdate();
        PerformNextAction();
    } else {
        StartTurn();
    }
}

// Takes entries off the front until one can choose, and returns nothing when the order runs out.
// Entries passed over are gone for this round.
Ref<Combatant> TurnBasedBattle::GetNextSelectingCombatant() {
    while (!turnOrder.IsEmpty()) {
        auto combatant = turnOrder.TakeFirst();
        if (!combatant) {
            continue;
        }
        // Time and points are handed out before CanChoose is asked, so the answer rests on the new
        // turn's amounts.
        if (combatant->Battle()->ReceiveActionsPerTurn()) {
            actionTime->SetActionTime(combatant);
            actionsPerTurn->SetActionsPerTurn(combatant);
        }
        if (combatant->Actions()->CanChoose()) {
            return combatant;
        }
        // A combatant that is idle but cannot choose still has its turn begun, without performing,
        // so the round does not pass it by altogether.
        if (combatant->Actions()->ActionState() == CombatantActionState::Available) {
            combatant->Battle()->InitNewTurn(/*canPerform=*/false);
        }
    }
    return {};
}

// An empty order is not enough: the last chooser may still be choosing or have actions left.
// Classic mode relies on this to hold back performing until the choices are in.
bool TurnBasedBattle::TurnOrderFinished() {
    return turnOrder.IsEmpty() && (!selectingCombatant || (!selectingCombatant->Actions()->IsChoosing() &&
                                                           !selectingCombatant->Actions()->CanChoose()));
}

// Ignores a menu that does not belong to the current chooser. Giving up the choice clears the
// chooser first and then hands in an empty action, so that the flow finds no one to ask again.
void TurnBasedBattle::BattleMenuCanceled(Ref<Combatant> combatant) {
    if (!combatant || combatant != selectingCombatant) {
        return;
    }
    selectingCombatant = {};
    Qarn::Battle()->Actions()->AddAccess({});
    FireHUDUpdate();
}

void TurnBasedBattle::Tick() {
    TickBattleMenuKeys(battleMenuKeyEndsTurn);
}

// Performing

void TurnBasedBattle::ActionAdded(Ref<BaseAction> /*action*/) {
    if (mode == TurnBasedMode::Classic) {
        if (performingActions || !TurnOrderFinished()) {
            GetNextAction();
            return;
        }
        selectingCombatant = {};
        FireHUDUpdate();
    }
    performingActions = true;
    PerformNextAction();
}

// Starts the next queued action, or finds out what follows when none can start. Outside Classic
// mode an empty queue means someone else may choose.
void TurnBasedBattle::PerformNextAction3() {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    auto actions = battle->Actions();
    if (actions->Has()) {
        if (auto action = actions->NextPerformable()) {
            if (!action->IsCasting()) {
                PerformAction(action);
            } else if (dynamicCombat) {
                // A cast still in progress does not hold up dynamic combat: it is treated as
                // started, so the next action can follow after the usual delay.
                PerformingAction(action);
            }
        } else if (dynamicCombat && mode != TurnBasedMode::Classic) {
            GetNextAction();
        } else {
            // Nothing queued can start now. The empty report has no action to mark, and while
            // entries wait it leads back to PerformNextAction.
            ActionFinished({});
        }
    } else if (mode != TurnBasedMode::Classic) {
        GetNextAction();
    } else if (!actions->HasActive() && !actions->HasCasting()) {
        // Nothing is left to perform and nothing runs that would report back: the turn ends here. Waiting would
        // leave the battle standing when the last chooser added nothing.
        TurnEndClassic();
    }
}

// Reached when an action ends and, in dynamic combat, also early through PerformingAction, so one
// action can report twice. The notifiedFinished mark is set on the paths that move the battle on;
// where the method returns without it, a later report of the same action still counts in full.
void TurnBasedBattle::ActionFinished(Ref<BaseAction> action) {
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
    if (action && action->notifiedFinished && !battle->WaitForLastAction()) {
        // A second report may still have to close a Classic round. Say A reports early and B
        // starts, then B ends while A runs and nothing follows. When A ends, its mark is already
        // set, and this branch is what ends the turn.
        if (mode == TurnBasedMode::Classic && dynamicCombat && !actions->HasActive() && !actions->HasCasting()) {
            if (actions->Has()) {
                mark();
                PerformNextAction();
            } else if (TurnOrderFinished()) {
                TurnEndClassic();
            }
        }
        return;
    }
    if (actions->Has()) {
        mark();
        PerformNextAction();
        return;
    }
    // With overlapping actions the chooser may be someone else by now, so the action's own user is
    // taken. Otherwise the two steps follow each other and the chooser is used.
    auto user = dynamicCombat && action ? action->User() : selectingCombatant;
    switch (mode) {
        case TurnBasedMode::MultiTurns:
            mark();
            if (!user) {
                StartTurn();
            } else if (CanGoOnChoosing(user)) {
                // The user keeps its turn while it has actions left. Otherwise its turn ends and
                // StartTurn builds a fresh order, which is how a quick combatant can come up again
                // before a slow one.
                GetNextAction();
            } else if (!user->Battle()->CanEndTurn()) {
                StartTurn();
            } else {
                user->Battle()->EndTurn(Notify(QARN_BIND(this, TurnEndMultiTurns)));
            }
            break;
        case TurnBasedMode::Active:
            // The user is already busy with its next choice. Going on would end its turn under an
            // open choice, so the report is dropped without a mark.
            if (user && user->Actions()->IsChoosing() && user->Actions()->CanChoose()) {
                return;
            }
            mark();
            if (user && user->Battle()->CanEndTurn()) {
                user->Battle()->EndTurn(Notify(QARN_BIND(this, GetNextAction)));
            } else {
                GetNextAction();
            }
            break;
        default:
            // In dynamic Classic combat the round stays open while someone may still choose or an
            // action runs or is being cast; a later report closes it.
            if (dynamicCombat && (!TurnOrderFinished() || actions->HasActive() || actions->HasCasting())) {
                return;
            }
            mark();
            TurnEndClassic();
            break;
    }
}

// Ends the turns of the round's choosers one by one and then starts the next round. EndTurn
// reports back to this method, so it returns after each one; the loop only skips those whose turn
// cannot end.
void TurnBasedBattle::TurnEndClassic() {
    auto actions = Qarn::Battle()->Actions();
    while (true) {
        // Asked again on every pass, since actions may have been queued while a turn ended. They
        // are performed before the next turn ends, and ActionFinished leads back here.
        if (actions->Has()) {
            PerformNextAction();
            return;
        }
        if (performedOrder.IsEmpty()) {
            StartTurn();
            return;
        }
        auto combatant = performedOrder.TakeFirst();
        if (combatant->Battle()->CanEndTurn()) {
            combatant->Battle()->EndTurn(Notify(QARN_BIND(this, TurnEndClassic)));
            return;
        }
    }
}

// Actions queued while the turn ended go first; the order is rebuilt only when none are waiting.
void TurnBasedBattle::TurnEndMultiTurns() {
    if (Qarn::Battle()->Actions()->Has()) {
        PerformNextAction();
    } else {
        StartTurn();
    }
}

// Who is in the order

void TurnBasedBattle::RemoveFromOrder(Ref<Combatant> combatant) {
    if (combatant->Status()->Effects()->NoTurnRemove()) {
        return;
    }
    if (mode == TurnBasedMode::MultiTurns) {
        combatant->Battle()->SetTurnValue(0.0f);
        SortTurnOrder();
    } else if (!turnOrder.Remove(combatant)) {
        Qarn::Battle()->Actions()->RemoveFromUser(combatant);
    }
    FireHUDUpdate();
}

void TurnBasedBattle::CombatantChanged(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    // The chooser was taken out of turnOrder when it was picked, so its entry is looked for in
    // performedOrder. The newcomer takes the same place there, and its turn is ended in the old
    // one's stead.
    if (oldCombatant == selectingCombatant) {
        selectingCombatant = newCombatant;
        if (const int index = performedOrder.IndexOf(oldCombatant); index >= 0) {
            performedOrder[index] = newCombatant;
        }
    } else {
        for (int i = 0; i < turnOrder.Count(); ++i) {
            if (turnOrder[i] == oldCombatant) {
                turnOrder[i] = newCombatant;
            }
        }
    }
    FireHUDUpdate();
}

// Takes the combatant out of both lists, so that it is neither asked to choose nor has its turn
// ended by this system after leaving.
void TurnBasedBattle::CombatantLeftBattleGroup(Ref<Combatant> combatant) {
    ActionPointBattle::CombatantLeftBattleGroup(combatant);
    turnOrder.RemoveIf([&](const Ref<Combatant>& entry) { return entry == combatant; });
    performedOrder.RemoveIf([&](const Ref<Combatant>& entry) { return entry == combatant; });
}

// One already waiting in the order is not entered twice, so joining gives no extra choice in the
// round.
void TurnBasedBattle::CombatantJoinTurnOrder(Ref<Combatant> combatant) {
    turnOrder.AddUnique(combatant);
}

}  // namespace QarnFramework
