/*
 * Setting records that battle systems ask while they run. One tests which kind of battle is
 * active, one hands out and limits a turn's action time, and one hands out a turn's action points.
 * The values are worked out per combatant and written to its battle state, so the records keep no
 * running state of their own. TurnBasedBattle hands out time and points together, before it asks
 * whether the combatant can choose.
 */
#include "framework/battle/systems/system_records.h"

#include "framework/battle/actions/action_cost.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BattleSystemCheck, BaseData) {
    QARN_STORED(turnBased, activeTime, realTime, phase, gridBattles);
    QARN_MEANS(turnBased, "The check passes in a turn based battle.");
    QARN_MEANS(activeTime, "The check passes in an active time battle.");
    QARN_MEANS(realTime, "The check passes in a real time battle.");
    QARN_MEANS(phase, "The check passes in a phase battle.");
    QARN_MEANS(gridBattles,
               "Whether the battle must be on a grid, must not be, or either, on top of its system being one of those "
               "marked.");
}

QARN_CLASS(ActionTimeSettings, BaseData) {
    QARN_STORED(useActionTime, keepUnusedTime, decreaseType, actionTime);
    QARN_MEANS(useActionTime,
               "Each combatant gets `actionTime` seconds in its turn; when they run out, it can choose no more.");
    QARN_MEANS(keepUnusedTime, "Time left over from a turn is added to the next.");
    QARN_MEANS(decreaseType, "When the action time runs down: always, only while choosing, or only while acting.");
    QARN_MEANS(actionTime, "The seconds a combatant gets each turn, worked out for it, with `useActionTime`.");
}

QARN_CLASS(ActionsPerTurnSettings, BaseData) {
    QARN_STORED(actionsPerTurn, addActionsPerTurn, defaultActionCostSetting, ownAbilityCost, defaultAbilityCostSetting,
                ownItemCost, defaultItemCostSetting, ownDefendCost, defendCostSetting, ownEscapeCost, escapeCostSetting,
                ownNoneCost, noneCostSetting, ownChangeMemberCost, changeMemberCostSetting, ownGridMoveCost,
                gridMoveCostSetting);
    QARN_MEANS(actionsPerTurn, "How many actions a combatant has each turn, worked out for it.");
    QARN_MEANS(addActionsPerTurn, "A new turn's actions are added to those left over, in place of replacing them.");
    QARN_MEANS(defaultActionCostSetting, "What an action costs, for kinds that have no cost of their own here.");
    QARN_MEANS(ownAbilityCost, "Abilities cost `defaultAbilityCostSetting`, unless an ability has its own cost.");
    QARN_MEANS(defaultAbilityCostSetting, "What an ability costs, with `ownAbilityCost`.");
    QARN_MEANS(ownItemCost, "Items cost `defaultItemCostSetting`, unless an item has its own cost.");
    QARN_MEANS(defaultItemCostSetting, "What an item costs, with `ownItemCost`.");
    QARN_MEANS(ownDefendCost, "Defending costs `defendCostSetting` in place of `defaultActionCostSetting`.");
    QARN_MEANS(defendCostSetting, "What defending costs, with `ownDefendCost`.");
    QARN_MEANS(ownEscapeCost, "Escaping costs `escapeCostSetting` in place of `defaultActionCostSetting`.");
    QARN_MEANS(escapeCostSetting, "What escaping costs, with `ownEscapeCost`.");
    QARN_MEANS(ownNoneCost, "Doing nothing costs `noneCostSetting` in place of `defaultActionCostSetting`.");
    QARN_MEANS(noneCostSetting, "What doing nothing costs, with `ownNoneCost`.");
    QARN_MEANS(ownChangeMemberCost,
               "Changing members costs `changeMemberCostSetting` in place of `defaultActionCostSetting`.");
    QARN_MEANS(changeMemberCostSetting, "What changing members costs, with `ownChangeMemberCost`.");
    QARN_MEANS(ownGridMoveCost, "A grid move costs `gridMoveCostSetting` in place of `defaultActionCostSetting`.");
    QARN_MEANS(gridMoveCostSetting, "What a grid move costs, with `ownGridMoveCost`.");
}

// The marked kinds are alternatives, while the grid condition comes on top. With only phase
// marked, a turn based battle fails before the grid is looked at; a phase battle without a grid
// passes for No and Ignore and fails for Yes. With no kind marked the check fails in every battle.
bool BattleSystemCheck::Check() {
    auto battle = Qarn::Battle();
    const bool matches = (turnBased && battle->IsTurnBased()) || (activeTime && battle->IsActiveTime()) ||
                         (realTime && battle->IsRealTime()) || (phase && battle->IsPhase());
    if (!matches) {
        return false;
    }
    switch (gridBattles) {
        case Consider::Yes:
            return !battle->Grid().IsNull();
        case Consider::No:
            return battle->Grid().IsNull();
        case Consider::Ignore:
            break;
    }
    return true;
}

// Without a combatant or with action time switched off, nothing is written and the combatant's
// time stays as it was.
void ActionTimeSettings::SetActionTime(Ref<Combatant> combatant) {
    if (!combatant || !useActionTime) {
        return;
    }
    auto setting = combatant->Setting();
    // The combatant's own setting wins only when its switch is on and it holds a value; otherwise
    // the value of this record is used. A switch left on without a value therefore falls back to
    // the general time.
    auto source = setting && setting->ownActionTime && setting->actionTime ? setting->actionTime : actionTime;
    // The combatant is passed in both roles of the value, so a formula is worked out from its own
    // data. Whether leftover time is kept is decided by the callee, from the flag.
    combatant->Battle()->InitActionTime(source->GetValue(combatant, combatant), keepUnusedTime);
}

// Answers whether time may run down at this moment and takes nothing off itself. The switch, the
// running state and the time left are tested first, so the type is looked at only when there is
// time to lose.
bool ActionTimeSettings::CanDecrease(Ref<Combatant> combatant) {
    if (!combatant || !useActionTime) {
        return false;
    }
    auto battle = combatant->Battle();
    if (!battle->ActionTimeRunning() || battle->ActionTime() <= 0.0f) {
        return false;
    }
    switch (decreaseType) {
        case ActionTimeDecreaseType::Always:
            return true;
        case ActionTimeDecreaseType::WhileChoosing:
            // WhileChoosing stops the clock while an action runs, and WhileInAction stops it while
            // the player thinks.
            return combatant->Actions()->IsChoosing();
        case ActionTimeDecreaseType::WhileInAction:
            return combatant->Actions()->ActionState() == CombatantActionState::InAction;
    }
    // Reached only when decreaseType holds a value outside the named ones; the time then stands
    // still.
    return false;
}

// Fills the action bar for a new turn and starts the count of used points again at zero. The bar
// is what ActionPointBattle::CanChoose compares the used points with.
void ActionsPerTurnSettings::SetActionsPerTurn(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    auto battle = combatant->Battle();
    // The value is a float, so a combatant can be given a fraction such as 1.5 actions.
    const float value = actionsPerTurn->GetValue(combatant, combatant);
    battle->SetActionBar(addActionsPerTurn ? battle->ActionBar() + value : value);
    battle->SetUsedActionBar(0.0f);
    // The maximum is read back from the bar, so it has to be set after the bar.
    battle->SetMaxActionBar(battle->ActionBar());
    // Marks the grant as made. TurnBasedBattle hands out points only while this flag is set, so a
    // combatant met again in the same turn gets no second helping.
    battle->SetReceiveActionsPerTurn(false);
}

}  // namespace QarnFramework
