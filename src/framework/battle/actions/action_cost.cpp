/*
 * Works out how much of the action bar an action takes: a set value or, with `useRemaining`,
 * whatever is left of the bar if that is more.
 */
#include "framework/battle/actions/action_cost.h"

#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(ActionCost, BaseData) {
    QARN_STORED(useRemaining, cost);
    QARN_MEANS(useRemaining,
               "The action takes all the actions the combatant has left this turn, or `cost` if that is more.");
    QARN_MEANS(cost, "How many of the combatant's actions this turn the action takes up.");
}

float ActionCost::GetCost(Ref<Combatant> user) {
    return GetCost(user, {}, {});
}

float ActionCost::GetCost(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                          Ref<SelectedDataHandler> selectedData) {
    const float value = cost->GetValue(user, user, localVariables, selectedData);
    if (!useRemaining || !user) {
        return value;
    }
    auto battle = user->Battle();
    // With 3 on the bar, 1 used and a cost of 1 this gives 2; with all 3 used it still gives the
    // cost, 1.
    return std::max(value, battle->ActionBar() - battle->UsedActionBar());
}

}  // namespace QarnFramework
