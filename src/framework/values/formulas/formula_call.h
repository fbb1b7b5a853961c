#pragma once

#include "framework/core/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The state of one calculation. It lives on the caller's stack.
struct FormulaCall {
    float result = 0.0f;
    Ref<Combatant> user;
    Ref<Combatant> target;
    Ref<VariableHandler> localVariables;
    Ref<SelectedDataHandler> selectedData;

    FormulaCall(float result, Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables = {},
                Ref<SelectedDataHandler> selectedData = {})
        : result(result),
          user(std::move(user)),
          target(std::move(target)),
          localVariables(std::move(localVariables)),
          selectedData(std::move(selectedData)) {}
    FormulaCall(float result, Ref<Combatant> user, Ref<Combatant> target, Ref<SelectedDataHandler> selectedData)
        : FormulaCall(result, std::move(user), std::move(target), {}, std::move(selectedData)) {}

    QARN_TRACED(user, target, localVariables, selectedData);

    /// Both are made on first use.
    Ref<VariableHandler> Variables();
    Ref<SelectedDataHandler> SelectedData();
};

/// How a registered method receives the running call: it takes one argument of this type.
struct FormulaCallArgument {
    FormulaCall* call = nullptr;

    bool operator==(const FormulaCallArgument&) const = default;
};

}  // namespace QarnFramework
