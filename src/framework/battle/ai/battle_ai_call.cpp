/*
 * Makes a decision's local variables and selected data at the first request and hands out the same
 * objects from then on, so a decision that asks for neither makes neither.
 */
#include "framework/battle/ai/battle_ai_call.h"

#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(BattleAICall, Managed) {
    QARN_HOLDS(user, allies, enemies, foundTargets, localVariables, selectedData);
}

Ref<VariableHandler> BattleAICall::Variables() {
    if (localVariables.IsNull()) {
        localVariables = Make<VariableHandler>();
    }
    return localVariables;
}

Ref<SelectedDataHandler> BattleAICall::SelectedData() {
    if (selectedData.IsNull()) {
        selectedData = Make<SelectedDataHandler>();
    }
    return selectedData;
}

}  // namespace QarnFramework
