/*
 * Runs a battle on time bars: elapsed battle time is cut into fixed ticks that fill the bars, let
 * combatants past their border choose, and start the chosen actions. `Tick` handles the menu keys
 * first, then calls `TimeTick` for bars and choices and `ActionTick` for casting and performing.
 * Once begun, performing goes on by itself from `ActionFinished` to the next action, and
 * `performingActions` keeps a tick from starting a second chain unless combat is dynamic. Player
 * combatants waiting to choose stand in `selectingCombatant`, whose first entry gets the input.
 * `StartBattle` has to run first, since bars stand still until it sets `timeRunning`.
 */
#include "framework/battle/systems/active_time_battle.h"

#include "engine/storage/input_limits.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"

namespace QarnFramework {

QARN_CLASS(ActiveTimeBattle, SequencedBattle) {
    QARN_STORED_WITH(timeFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(startFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(initialValueTime, timeSkip, initialValueStart, menuBorder, actionBorder, maxTimebar, tickInterval,
                separateTicks, menuPause, menuPauseCastTime, choosingPause, choosingPauseCastTime, actionPause,
                actionPauseCastTime, multiChoice, useAllActions, useTimebarAction, battleMenuKeyEndsTurn, canAutoAttack,
                blockAutoAttackMenu, itemEndTurn, itemTimebarUse, defendEndTurn, defendTimebarUse, escapeEndTurn,
                escapeTimebarUse, noneEndTurn, noneTimebarUse, changeEndTurn, changeTimebarUse);
    QARN_STORED(gridMoveEndTurn, gridMoveTimebarUse);
    QARN_HOLDS(selectingCombatant, updateHUDHandler);
    QARN_MEANS(timeFormulaID, "The formula that gives how much a combatant's time bar fills at each tick.");
    QARN_MEANS(initialValueTime, "The value `timeFormulaID` starts from.");
    QARN_MEANS(timeSkip,
               "While no one chooses or acts, ticks follow each other at once until a bar reaches a border, so no time "
               "is spent waiting.");
    QARN_MEANS(startFormulaID, "The formula that gives where each combatant's time bar starts as the battle begins.");
    QARN_MEANS(initialValueStart, "The value `startFormulaID` starts from.");
    // This border holds for combatants the player chooses for; the others begin to choose at
    // `actionBorder`. With 500 here and 1000 there, the player may choose at half the bar an AI
    // needs.
    QARN_MEANS(menuBorder, "The time bar value from which a combatant may choose its actions.");
    QARN_MEANS(actionBorder,
               "The time bar value from which a chosen action is used; an action that ends the turn takes this much.");
    QARN_MEANS(maxTimebar, "The fullest a time bar can be; more actions can be chosen until their costs reach it.");
    QARN_MEANS(tickInterval, "Seconds of battle time between ticks.");
    // Each kind then runs on every second tick: with a `tickInterval` of 0.05, bars rise about
    // every 0.1 seconds, so turning this off doubles how fast they fill.
    QARN_MEANS(separateTicks, "Time bars and actions take turns, one kind each tick, in place of both each tick.");
    QARN_MEANS(menuPause, "Time stands still whenever a battle menu is open.");
    QARN_MEANS(menuPauseCastTime, "With `menuPause`, casting stops too.");
    QARN_MEANS(choosingPause, "Time stops while a combatant chooses its actions.");
    QARN_MEANS(choosingPauseCastTime, "With `choosingPause`, casting stops too.");
    QARN_MEANS(actionPause, "Time stops while an action is used.");
    QARN_MEANS(actionPauseCastTime, "With `actionPause`, casting stops too.");
    QARN_MEANS(multiChoice, "A combatant may choose again while its chosen actions still wait.");
    QARN_MEANS(useAllActions,
               "Once a combatant's action is used, its other chosen actions follow before anyone else's.");
    QARN_MEANS(useTimebarAction,
               "When chosen actions are used: once the bar reaches `actionBorder`, once it is full, or as soon as the "
               "combatant ends its choosing.");
    QARN_MEANS(battleMenuKeyEndsTurn,
               "Closing the menu by the battle menu key ends the combatant's turn in place of only closing it.");
    QARN_MEANS(canAutoAttack, "Combatants may make their auto attacks in these battles.");
    QARN_MEANS(blockAutoAttackMenu, "No auto attacks while the combatant chooses in a menu.");
    QARN_MEANS(itemEndTurn, "Using an item takes the whole turn, `actionBorder`; off, it takes `itemTimebarUse`.");
    QARN_MEANS(itemTimebarUse, "How much of the time bar an item takes, without `itemEndTurn`.");
    QARN_MEANS(defendEndTurn, "Defending takes the whole turn, `actionBorder`; off, it takes `defendTimebarUse`.");
    QARN_MEANS(defendTimebarUse, "How much of the time bar defending takes, without `defendEndTurn`.");
    QARN_MEANS(escapeEndTurn, "Escaping takes the whole turn, `actionBorder`; off, it takes `escapeTimebarUse`.");
    QARN_MEANS(escapeTimebarUse, "How much of the time bar escaping takes, without `escapeEndTurn`.");
    QARN_MEANS(noneEndTurn, "Doing nothing takes the whole turn, `actionBorder`; off, it takes `noneTimebarUse`.");
    QARN_MEANS(noneTimebarUse, "How much of the time bar doing nothing takes, without `noneEndTurn`.");
    QARN_MEANS(changeEndTurn,
               "Changing members takes the whole turn, `actionBorder`; off, it takes `changeTimebarUse`.");
    QARN_MEANS(changeTimebarUse, "How much of the time bar changing members takes, without `changeEndTurn`.");
    QARN_MEANS(gridMoveEndTurn,
               "A grid move takes the whole turn, `actionBorder`; off, it takes `gridMoveTimebarUse`.");
    QARN_MEANS(gridMoveTimebarUse, "How much of the time bar a grid move takes, without `gridMoveEndTurn`.");
}

namespace {

// A player's combatant that an AI currently controls counts as not choosing, so it gets the AI's
// border and never waits for input in `selectingCombatant`.
bool ActiveTimePlayerChooses(Ref<Combatant> combatant) {
    return combatant->IsPlayerControlled() && !combatant->IsAIControlled();
}

bool ActiveTimeMenuOpen(Ref<Combatant> combatant) {
    auto menu = combatant->Battle()->BattleMenu();
    return menu && menu->IsOpen();
}

}  // namespace

// Costs

float ActiveTimeBattle::GetDefendActionCost(Ref<Combatant>) {
    // The user plays no part, so the cost is the same for each combatant. With `actionBorder` 1000
    // and `defendTimebarUse` 400, a defend costs 1000 while `defendEndTurn` is on and 400 while it
    // is off. The four costs below follow the same pattern.
    return defendEndTurn ? actionBorder : defendTimebarUse;
}

float ActiveTimeBattle::GetEscapeActionCost(Ref<Combatant>) {
    return escapeEndTurn ? actionBorder : escapeTimebarUse;
}

float ActiveTimeBattle::GetNoneActionCost(Ref<Combatant>) {
    return noneEndTurn ? actionBorder : noneTimebarUse;
}

float ActiveTimeBattle::GetChangeMemberActionCost(Ref<Combatant>) {
    return changeEndTurn ? actionBorder : changeTimebarUse;
}

float ActiveTimeBattle::GetGridMoveActionCost(Ref<Combatant>) {
    return gridMoveEndTurn ? actionBorder : gridMoveTimebarUse;
}

// The course of the battle

void ActiveTimeBattle::StartBattle(bool changed) {
    SequencedBattle::StartBattle(changed);
    // The flag can still be true from an earlier battle, because `ActionFinished` and
    // `PerformNextAction3` return early once a battle has ended. Left true, it would keep
    // `ActionTick` from starting actions outside dynamic combat.
    performingActions = false;
    selectingCombatant.Clear();
    timeRunning = true;
    FireHUDUpdate();
}

void ActiveTimeBattle::EndBattle() {
    SequencedBattle::EndBattle();
    timeRunning = false;
    selectingCombatant.Clear();
    FireHUDUpdate();
}

// Blocks are counted, so several callers can hold time at once: after two calls with true and one
// with false, time still stands. The floor of zero keeps a surplus false from cancelling a later
// block.
void ActiveTimeBattle::SetBlockTick(bool block) {
    blockTickCount = block ? blockTickCount + 1 : std::max(0, blockTickCount - 1);
}

void ActiveTimeBattle::FireHUDUpdate() {
    updateHUDHandler();
}

void ActiveTimeBattle::Tick() {
    // The keys matter only where menus do not open by themselves. They are read before the time
    // check below, so a menu can be opened or closed even while time is paused.
    if (!autoCallBattleMenu && !selectingCombatant.IsEmpty()) {
        if (Qarn::InputKeys()->Get(battleMenuKey)->GetButton()) {
            SelectingCombatantCheck();
            // The check just before may have dropped the last entry, so the list is tested again
            // before its first entry is used.
            if (!selectingCombatant.IsEmpty() && selectingCombatant[0]->Actions()->IsChoosing()) {
                auto combatant = selectingCombatant[0];
                if (!ActiveTimeMenuOpen(combatant)) {
                    // The turn has already begun, hence no new turn; the menu is asked for
                    // explicitly because `autoCallBattleMenu` is false on this path.
                    combatant->Actions()->ChooseAccess(/*newTurn=*/false, /*autoCallMenu=*/true);
                } else if (battleMenuKeyCloses) {
                    CloseMenuByKey(combatant);
                }
            }
        } else if (battleMenuCancelCloses && Qarn::GameControls()->menuControls->CancelKey()->GetButton()) {
            SelectingCombatantCheck();
            if (!selectingCombatant.IsEmpty()) {
                auto combatant = selectingCombatant[0];
                // Cancel closes the menu only in its list mode; in other modes this code leaves
                // the key alone.
                if (combatant->Actions()->IsChoosing() && ActiveTimeMenuOpen(combatant) &&
                    combatant->Battle()->BattleMenu()->Mode() == BattleMenuMode::List) {
                    CloseMenuByKey(combatant);
                }
            }
        }
    }
    if (timeRunning && CanTick()) {
        time += Qarn::Game()->DeltaBattleTime();
        // At most one tick runs per call, and the remainder is kept. With an interval of 0.05, a
        // `time` of 0.07 gives one tick and leaves 0.02 for the next call.
        if (time > tickInterval) {
            time -= tickInterval;
            if (separateTicks) {
                if (currentTick == 0) {
                    TimeTick();
                } else if (currentTick == 1) {
                    ActionTick();
                }
                currentTick = currentTick + 1 > 1 ? 0 : currentTick + 1;
            } else {
                TimeTick();
                ActionTick();
            }
        }
    }
    FireHUDUpdate();
}

void ActiveTimeBattle::CloseMenuByKey(Ref<Combatant> combatant) {
    // Ending the turn takes the combatant off the waiting list. Merely closing the menu leaves it
    // there, so the same key can open the menu again.
    if (battleMenuKeyEndsTurn) {
        combatant->Battle()->EndTurnCommand(/*isSilent=*/false);
        selectingCombatant.Remove(combatant);
    } else {
        combatant->Battle()->EndBattleMenu(/*cancel=*/false);
    }
}

// Decides whether bars may fill and ticks may start actions. A chain of actions already under way
// does not ask here; it goes on through `ActionFinished`.
bool ActiveTimeBattle::CanTick() {
    auto battle = Qarn::Battle();
    if (blockTickCount > 0 || (menuPause && battle->MenuActive()) ||
        (choosingPause && battle->HasChoosingCombatants())) {
        return false;
    }
    return !actionPause || !battle->Actions()->HasActive();
}

// Mirrors `CanTick`, but each pause also needs its own cast time flag. With `menuPause` on and
// `menuPauseCastTime` off, an open menu stops the bars while casting goes on. An explicit block
// stops both.
bool ActiveTimeBattle::IsCastTimeTick() {
    auto battle = Qarn::Battle();
    if (blockTickCount > 0 || (menuPause && menuPauseCastTime && battle->MenuActive()) ||
        (choosingPause && choosingPauseCastTime && battle->HasChoosingCombatants())) {
        return false;
    }
    return !(actionPause && actionPauseCastTime) || !battle->Actions()->HasActive();
}

bool ActiveTimeBattle::DoCombatantTick() {
    // While this battle's time is not running, nothing here holds combatants back, so the answer
    // is true.
    return !timeRunning || CanTick();
}

void ActiveTimeBattle::TimeTick() {
    auto battle = Qarn::Battle();
    // While the battle waits for its last action, no bar fills and no one starts to choose.
    // `ActionTick` has no such test, so actions still queued can be performed.
    if (battle->BattleEnd() || battle->WaitForLastAction()) {
        return;
    }
    // Works on its own list, since checking deaths and ending turns inside the passes may change
    // who is in battle.
    TickGroup(List<Ref<Combatant>>(Qarn::Game()->Combatants()->GetInBattle()));
}

void ActiveTimeBattle::ActionTick() {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    battle->Actions()->StartCasting();
    // Casting is started on every action tick, but a new chain of actions only when none runs.
    // Dynamic combat skips that condition, so actions may overlap.
    if (dynamicCombat || !performingActions) {
        PerformNextAction3();
    }
}

void ActiveTimeBattle::TickGroup(const List<Ref<Combatant>>& group) {
    if (group.IsEmpty()) {
        return;
    }
    auto actions = Qarn::Battle()->Actions();
    // Skipping time ahead ends after the setting's passes in one tick, even when bars change without reaching a
    // border; the next tick goes on from there.
    const int passes = Engine::Limits().timeSkipPasses;
    bool rose = false;
    for (int pass = 0; pass < passes; ++pass) {
        BarsMoved moved;
        const bool decision = TickPass(group, moved);
        // Without `timeSkip` this returns after the first pass. With it, passes repeat until
        // someone decides, the bars stop changing, or a player or an action needs real time to go
        // by.
        if (decision || !moved.changed || !timeSkip || !selectingCombatant.IsEmpty() || actions->Has() ||
            actions->HasCasting() || actions->HasActive()) {
            return;
        }
        rose = rose || moved.rose;
    }
    // Bars that rose only slowly reach their borders in a later tick, as the game means; bars that only fell never do.
    if (!rose && !std::exchange(toldOfLongSkip, true)) {
        LogWarning("The time skip made " + ToString(passes) + " passes in one tick (timeSkipPasses) without a bar " +
                   "reaching a border; it goes on in the next tick.");
    }
}

// Returns true when someone has a choice or a turn to settle, which ends skipping. `moved` reports
// only what the formula did to the bars, not the cut to `maxTimebar`.
bool ActiveTimeBattle::TickPass(const List<Ref<Combatant>>& group, BarsMoved& moved) {
    bool decision = false;
    for (auto combatant : group) {
        if (!combatant) {
            continue;
        }
        // Death is checked before the bar is touched, so a combatant found dead neither gains time
        // nor chooses in this pass. One still finishing its queued actions is passed over too.
        combatant->Status()->CheckDeath();
        auto combatantActions = combatant->Actions();
        if (combatant->Status()->IsDead() || combatant->Status()->Effects()->BlockAllActions() ||
            combatantActions->FinishAttackQueue()) {
            continue;
        }
        auto battle = combatant->Battle();
        if (battle->TimeBarRunning() && battle->ActionBar() < maxTimebar) {
            const float before = battle->ActionBar();
            const float gain =
                Qarn::Formulas()->Get(timeFormulaID)->Calculate(FormulaCall(initialValueTime, combatant, combatant));
            battle->SetActionBar(before + gain);
            moved.changed = moved.changed || gain != 0.0f;
            moved.rose = moved.rose || gain > 0.0f;
            // Action time is set only at the crossing, not on each tick above the border. With a
            // border of 1000, going from 980 by 30 to 1010 sets it once, and the bar is then cut
            // to a `maxTimebar` of 1000.
            if (before < menuBorder && battle->ActionBar() >= menuBorder) {
                actionTime->SetActionTime(combatant);
            }
        }
        if (battle->ActionBar() > maxTimebar) {
            battle->SetActionBar(maxTimebar);
        }
        const bool playerChooses = ActiveTimePlayerChooses(combatant);
        const float border = playerChooses ? menuBorder : actionBorder;
        if (battle->ActionBar() >= border && combatantActions->CanChoose()) {
            // Asking also uses up the mark, so the combatant chooses automatically once and
            // normally after that.
            if (IsGroupAuto(combatant)) {
                combatantActions->ChooseAutoAccess(!combatantActions->Fired());
            } else {
                if (playerChooses) {
                    // A combatant may come here on many ticks, so it is added only once and keeps
                    // its place in the line.
                    selectingCombatant.AddUnique(combatant);
                }
                combatantActions->ChooseAccess(!combatantActions->Fired(), autoCallBattleMenu);
            }
            // All chosen costs together have filled the bar, so nothing more can be chosen.
            decision = true;
        } else if (!combatantActions->IsChoosing() && battle->UsedActionBar() >= maxTimebar) {
            // Someone still open to choosing has the turn ended silently; someone who has
            // finished, but not fired, has a waiting action released.
            if (!combatantActions->FinishedChoosing()) {
                battle->EndTurnCommand(/*isSilent=*/true);
            } else if (combatantActions->Count() > 0 && !combatantActions->Fired()) {
                combatantActions->DequeueAction();
            }
            decision = true;
        }
        // An open choice counts as a decision on every pass, so time never skips ahead while
        // someone is still choosing.
        if (combatantActions->IsChoosing()) {
            decision = true;
        }
    }
    return decision;
}

// Choosing

bool ActiveTimeBattle::CanChoose(Ref<Combatant> combatant) {
    auto combatantActions = combatant->Actions();
    // Without `multiChoice`, waiting actions bar any new choice. While a combatant is using up its
    // queue, it may not choose even with `multiChoice`.
    if ((combatantActions->IsWaiting() && !multiChoice) || combatantActions->FinishAttackQueue()) {
        return false;
    }
    auto battle = combatant->Battle();
    // Only costs already taken count, not that of the next action. With a `maxTimebar` of 1000,
    // 600 used still allows a choice of any cost, while 1000 used allows none.
    return battle->UsedActionBar() < maxTimebar && (!actionTime->useActionTime || battle->ActionTime() > 0.0f);
}

void ActiveTimeBattle::SelectingCombatantCheck() {
    selectingCombatant.RemoveIf([](const Ref<Combatant>& combatant) {
        // The null test comes first because the others use the combatant. One that an AI has taken
        // over is dropped as well, though it may still be choosing.
        return !combatant || combatant->Status()->IsDead() ||
               (!combatant->Actions()->IsPreChoosing() && !combatant->Actions()->IsChoosing()) ||
               !ActiveTimePlayerChooses(combatant);
    });
}

Ref<Combatant> ActiveTimeBattle::SelectingCombatant() {
    if (selectingCombatant.IsEmpty()) {
        return {};
    }
    SelectingCombatantCheck();
    return selectingCombatant.IsEmpty() ? Ref<Combatant>() : selectingCombatant[0];
}

void ActiveTimeBattle::SetSelectingCombatant(Ref<Combatant> combatant) {
    // Only someone already waiting can be moved to the front: with A, B, C waiting, choosing C
    // gives C, A, B. Anyone else leaves the list as it was.
    if (selectingCombatant.Remove(combatant)) {
        selectingCombatant.Insert(0, combatant);
    }
}

void ActiveTimeBattle::CombatantLeftBattleGroup(Ref<Combatant> combatant) {
    SequencedBattle::CombatantLeftBattleGroup(combatant);
    selectingCombatant.Remove(combatant);
}

// Performing

void ActiveTimeBattle::PerformNextAction3() {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    if (!battle->Actions()->Has()) {
        // The chain ran out while its next step waited for a frame (say, a queued action of a user who died): the
        // time ticks start actions again, or nothing would ever perform the actions queued after.
        performingActions = false;
        return;
    }
    // Set before looking for an action, so the flag stays true while queued actions exist but none
    // can be performed yet.
    performingActions = true;
    auto action = battle->Actions()->NextPerformable();
    if (!action) {
        // Nothing is ready, but actions remain, so this leads back here on the next frame through
        // `PerformNextAction`.
        ActionFinished({});
        return;
    }
    // Marks the user as finishing its queue, which keeps it from choosing or gaining time until
    // the mark is cleared. Deaths and counter attacks do not set it.
    if (useAllActions && !action->IsType(ActionType::Death) && !action->IsType(ActionType::CounterAttack) &&
        action->User()) {
        action->User()->Actions()->SetFinishAttackQueue(true);
    }
    // An action still casting is not performed yet. Dynamic combat passes it to
    // `PerformingAction`; otherwise the chain tries again on the next frame.
    if (!action->IsCasting()) {
        PerformAction(action);
    } else if (dynamicCombat) {
        PerformingAction(action);
    } else {
        ActionFinished({});
    }
}

void ActiveTimeBattle::ActionFinished(Ref<BaseAction> action) {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd()) {
        return;
    }
    if (action) {
        // A second report for the same action is ignored, or it would start another chain. While
        // the battle waits for its last action, repeats are let through so the chain can go on.
        if (action->notifiedFinished && !battle->WaitForLastAction()) {
            return;
        }
        action->notifiedFinished = true;
    }
    if (battle->Actions()->Has()) {
        PerformNextAction();
    } else {
        performingActions = false;
    }
}

}  // namespace QarnFramework
