#include "framework/values/formulas/formula_call.h"

#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

Ref<VariableHandler> FormulaCall::Variables() {
    if (localVariables.IsNull()) {
        localVariables = Make<VariableHandler>(/*notifyNavigation=*/false);
    }
    return localVariables;
}

Ref<SelectedDataHandler> FormulaCall::SelectedData() {
    if (selectedData.IsNull()) {
        selectedData = Make<SelectedDataHandler>();
    }
    return selectedData;
}

// In the members' own order of release, the reverse of their order in the call.
void FormulaCall::DropHandlers() {
    selectedData.Reset();
    localVariables.Reset();
}

}  // namespace QarnFramework
