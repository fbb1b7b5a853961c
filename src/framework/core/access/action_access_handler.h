/*
 * Declares the single entry point through which actions are queued, chosen and used, with one
 * virtual method for each kind of request. Because they are virtual, a derived handler can reroute
 * or hold back a request without its callers changing. The methods keep no state between calls,
 * and most take the combatant or shortcut they work on as an argument.
 */
#pragma once

#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Choosing, queueing and using actions.
class ActionAccessHandler : public Managed {
    // Goes with the QARN_CLASS line in the .cpp, which names the same class and its base Managed.
    QARN_DECLARE(ActionAccessHandler);

public:
    virtual void AddActionToCombatant(Ref<Combatant> user, Ref<BaseAction> action, bool newTurn);
    virtual void Choose(Ref<Combatant> combatant, bool newTurn, bool autoCallMenu);
    virtual void ChooseAuto(Ref<Combatant> combatant, bool newTurn);
    virtual void AddActionToBattle(Ref<BaseAction> action);
    virtual void UnshiftActionToBattle(Ref<BaseAction> action);

    /// The shortcut's use works on the caller's own list: the targets it cannot reach leave it.
    virtual bool UseShortcut(Ref<IShortcut> shortcut, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                             bool useAction);
    // The null check is on levelUp, since that object does the spending; user reaches it
    // unchecked.
    virtual void SpendExperience(Ref<Combatant> user, Ref<ILevelUpSpend> levelUp);
    virtual void UseItem(Ref<ItemShortcut> item, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                         Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doConsume,
                         float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
                         Ref<SelectedDataHandler> selectedData, ActionCalculationFinished notify,
                         Ref<ItemAction> action);
    // Takes doCounter and doUseCosts where UseItem has doConsume; with so many neighbouring bools,
    // a swapped pair still compiles.
    virtual void UseAbility(Ref<AbilityShortcut> ability, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                            Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doCounter,
                            bool doUseCosts, float damageFactor, float damageMultiplier,
                            Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData,
                            ActionCalculationFinished notify, Ref<AbilityAction> action);
};

}  // namespace QarnFramework
