/*
 * Shared turn logic for battles in which combatants choose and act one after another.
 * PerformingAction lets dynamic combat go on before an action has ended, by reporting it to
 * ActionFinished early, at once or after a delay. The action point layer decides whether a
 * combatant may still choose, prices the basic actions and handles the battle menu keys for
 * selectingCombatant. That field is the link between the parts: derived systems set it when they
 * pick a chooser, and control maps and menu keys act on whoever it names.
 */
#include "framework/battle/systems/sequenced_battle.h"

#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(SequencedBattle, BaseBattle) {
    QARN_STORED(dynamicCombat, minTimeBetween, autoCallBattleMenu, battleMenuCancelCloses, battleMenuKeyCloses,
                selectingControlMap, actionTime);
    QARN_MEANS(dynamicCombat, "Actions overlap: the next action may start while one is still running.");
    QARN_MEANS(minTimeBetween, "With `dynamicCombat`, the seconds after an action starts before the next may start.");
    QARN_MEANS(autoCallBattleMenu,
               "When a player's combatant may choose, its battle menu opens without being called; off, the battle menu "
               "key opens it.");
    QARN_MEANS(battleMenuCancelCloses, "Without `autoCallBattleMenu`, the cancel key closes the open battle menu.");
    QARN_MEANS(battleMenuKeyCloses,
               "Without `autoCallBattleMenu`, the battle menu key closes the open battle menu again.");
    QARN_MEANS(selectingControlMap, "The choosing player's combatant uses its control maps while it chooses.");
    QARN_MEANS(actionTime, "How much action time combatants have in their turn and how it is used up.");
}

QARN_CLASS(ActionPointBattle, SequencedBattle) {
    QARN_STORED(actionsPerTurn);
    QARN_HOLDS(selectingCombatant, performedOrder);
    QARN_MEANS(actionsPerTurn, "How many actions each combatant has in a turn, and what each kind of action costs.");
}

namespace {

/// Alive, choosing, and chosen for by the player at the keys.
bool PlayerChoosesAtKeys(Ref<Combatant> combatant) {
    // A player combatant handed over to the AI fails the last test, so keys pressed meanwhile do
    // not open or close its menu.
    return !combatant->Status()->IsDead() && combatant->Actions()->IsChoosing() && combatant->IsPlayerControlled() &&
           !combatant->IsAIControlled();
}

}  // namespace

bool SequencedBattle::CanDecreaseActionTime(Ref<Combatant> combatant) {
    return actionTime->CanDecrease(combatant);
}

// The result tells whether this system handles control maps, not whether one was ticked. With the
// setting on it is true even when no one is choosing or the chooser is run by the AI.
bool SequencedBattle::UseControlMap() {
    if (!selectingControlMap) {
        return false;
    }
    if (auto combatant = SelectingCombatant();
        combatant && combatant->IsPlayerControlled() && !combatant->IsAIControlled()) {
        combatant->ControlMapTick();
    }
    return true;
}

// Without dynamicCombat this does nothing, and the flow waits for the action's real end. The
// isPerforming flag lets an action through once, so a second call for the same action cannot
// report it again or start a second wait.
void SequencedBattle::PerformingAction(Ref<BaseAction> action) {
    if (!dynamicCombat || action->isPerforming) {
        return;
    }
    action->isPerforming = true;
    // With 0.5 the next action may follow half a second after this one started; with 0 or a
    // negative value the report is made within this call.
    if (minTimeBetween > 0.0f) {
        Qarn::StartRoutine(ActionFinished2(action));
    } else {
        ActionFinished(action);
    }
}

// The action is taken by value, so the routine has its own handle to it across the wait. The
// report may come while the action is still running, which is why ActionFinished has to cope with
// a later one for the same action.
Routine SequencedBattle::ActionFinished2(Ref<BaseAction> action) {
    const float wait = minTimeBetween;
    co_await Seconds(wait);
    ActionFinished(action);
}

namespace {

// The kind's own cost counts when its switch is on and a cost is set; otherwise the default is
// used. With the switch on but no cost set, the default still applies, and with neither set the
// action costs 0.
float SequencedCost(bool own, Ref<ActionCost> ownCost, Ref<ActionCost> defaultCost, Ref<Combatant> user) {
    auto cost = own && ownCost ? ownCost : defaultCost;
    return cost ? cost->GetCost(user) : 0.0f;
}

}  // namespace

// Drops the references to combatants of the finished battle, so the menu keys and control maps
// find no chooser afterwards.
void ActionPointBattle::EndBattle() {
    SequencedBattle::EndBattle();
    selectingCombatant = {};
    performedOrder.Clear();
}

// Compares points used with points held, without looking at what the next action costs. With 2
// points, 1.5 used still allows a choice and 2 used does not. Action time counts only when it is
// switched on; then it must be above zero as well.
bool ActionPointBattle::CanChoose(Ref<Combatant> combatant) {
    auto battle = combatant->Battle();
    return battle->UsedActionBar() < battle->ActionBar() && (!actionTime->useActionTime || battle->ActionTime() > 0.0f);
}

float ActionPointBattle::GetDefendActionCost(Ref<Combatant> user) {
    return SequencedCost(actionsPerTurn->ownDefendCost, actionsPerTurn->defendCostSetting,
                         actionsPerTurn->defaultActionCostSetting, user);
}

float ActionPointBattle::GetEscapeActionCost(Ref<Combatant> user) {
    return SequencedCost(actionsPerTurn->ownEscapeCost, actionsPerTurn->escapeCostSetting,
                         actionsPerTurn->defaultActionCostSetting, user);
}

float ActionPointBattle::GetNoneActionCost(Ref<Combatant> user) {
    return SequencedCost(actionsPerTurn->ownNoneCost, actionsPerTurn->noneCostSetting,
                         actionsPerTurn->defaultActionCostSetting, user);
}

float ActionPointBattle::GetChangeMemberActionCost(Ref<Combatant> user) {
    return SequencedCost(actionsPerTurn->ownChangeMemberCost, actionsPerTurn->changeMemberCostSetting,
                         actionsPerTurn->defaultActionCostSetting, user);
}

float ActionPointBattle::GetGridMoveActionCost(Ref<Combatant> user) {
    return SequencedCost(actionsPerTurn->ownGridMoveCost, actionsPerTurn->gridMoveCostSetting,
                         actionsPerTurn->defaultActionCostSetting, user);
}

// Does nothing while menus open by themselves or no one is choosing. The menu key is looked at
// first, so when both keys are pressed in one tick and the player may choose, the cancel key is
// ignored.
void ActionPointBattle::TickBattleMenuKeys(bool closeCancels) {
    auto combatant = selectingCombatant;
    if (autoCallBattleMenu || !combatant) {
        return;
    }
    auto menu = combatant->Battle()->BattleMenu();
    const bool menuOpen = menu && menu->IsOpen();
    if (Qarn::InputKeys()->Get(battleMenuKey)->GetButton() && PlayerChoosesAtKeys(combatant)) {
        if (!menuOpen) {
            // The automatic call is passed as true because the setting is off at this point, and
            // the key press stands in for it. The turn is already under way, so it is not a new
            // one.
            combatant->Actions()->ChooseAccess(/*newTurn=*/false, /*autoCallMenu=*/true);
        } else if (battleMenuKeyCloses) {
            combatant->Battle()->EndBattleMenu(closeCancels);
        }
    } else if (battleMenuCancelCloses && Qarn::GameControls()->menuControls->CancelKey()->GetButton() &&
               PlayerChoosesAtKeys(combatant) && menuOpen && menu->Mode() == BattleMenuMode::List) {
        combatant->Battle()->EndBattleMenu(closeCancels);
    }
}

}  // namespace QarnFramework
