/*
 * Forwards requests about battle actions to the objects that carry them out: a combatant's own
 * actions, the battle's action handler, or the shortcut, item setting or ability level being used.
 * Nothing is stored here, so each call finds its receiver afresh through its arguments or through
 * Qarn. A null receiver among the arguments makes the call do nothing, or return false where there
 * is a result.
 */
#include "framework/core/access/action_access_handler.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(ActionAccessHandler, Managed) {}

// The guard covers user alone; action is handed to Add as it came, null or not.
void ActionAccessHandler::AddActionToCombatant(Ref<Combatant> user, Ref<BaseAction> action, bool newTurn) {
    if (user) {
        user->Actions()->Add(action, newTurn);
    }
}

void ActionAccessHandler::Choose(Ref<Combatant> combatant, bool newTurn, bool autoCallMenu) {
    if (combatant) {
        combatant->Actions()->Choose(newTurn, autoCallMenu);
    }
}

void ActionAccessHandler::ChooseAuto(Ref<Combatant> combatant, bool newTurn) {
    if (combatant) {
        combatant->Actions()->ChooseAuto(newTurn);
    }
}

// This goes to the battle's own handler rather than to a combatant's, so there is no user to
// check. Qarn::Battle() and its Actions() must be available when it is called.
void ActionAccessHandler::AddActionToBattle(Ref<BaseAction> action) {
    Qarn::Battle()->Actions()->Add(action);
}

void ActionAccessHandler::UnshiftActionToBattle(Ref<BaseAction> action) {
    Qarn::Battle()->Actions()->Unshift(action);
}

// A null shortcut gives false, which a caller cannot tell apart from a Use that ran and returned
// false itself.
bool ActionAccessHandler::UseShortcut(Ref<IShortcut> shortcut, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                                      bool useAction) {
    return shortcut ? shortcut->Use(user, targets, useAction) : false;
}

void ActionAccessHandler::SpendExperience(Ref<Combatant> user, Ref<ILevelUpSpend> levelUp) {
    if (levelUp) {
        levelUp->SpendExperience(user);
    }
}

// The item's setting does the work and gets the shortcut back as its first argument. With a null
// item nothing runs, and notify is not called from here.
void ActionAccessHandler::UseItem(Ref<ItemShortcut> item, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                                  Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate,
                                  bool doConsume, float damageFactor, float damageMultiplier,
                                  Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData,
                                  ActionCalculationFinished notify, Ref<ItemAction> action) {
    if (item) {
        item->Setting()->Use(item, user, targets, flyingTextTargetObject, fromAction, animate, doConsume, damageFactor,
                             damageMultiplier, localVariables, selectedData, notify, action);
    }
}

void ActionAccessHandler::UseAbility(Ref<AbilityShortcut> ability, Ref<Combatant> user,
                                     const List<Ref<Combatant>>& targets, Ref<WorldObject> flyingTextTargetObject,
                                     bool fromAction, bool animate, bool doCounter, bool doUseCosts, float damageFactor,
                                     float damageMultiplier, Ref<VariableHandler> localVariables,
                                     Ref<SelectedDataHandler> selectedData, ActionCalculationFinished notify,
                                     Ref<AbilityAction> action) {
    if (!ability) {
        return;
    }
    // The targets parameter is const, so a separate non-const list is filled from it and given to
    // Use. UseShortcut, by contrast, passes the caller's list straight through.
    List<Ref<Combatant>> chosen = targets;
    ability->GetActiveLevel()->Use(ability, user, chosen, flyingTextTargetObject, fromAction, animate, doCounter,
                                   doUseCosts, damageFactor, damageMultiplier, localVariables, selectedData, notify,
                                   action);
}

}  // namespace QarnFramework
