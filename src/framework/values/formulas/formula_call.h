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
    FormulaCall(const FormulaCall&) = default;
    FormulaCall(FormulaCall&&) = default;
    FormulaCall& operator=(const FormulaCall&) = default;
    FormulaCall& operator=(FormulaCall&&) = default;
    // Most calls neither are given the handlers nor make them: one test sees that both are empty, and their own
    // releases then have nothing left to test. Its attributes are the formulas' (the gain: see step_work.h).
    [[gnu::always_inline]] ~FormulaCall() {
        if (!localVariables.IsNull() || !selectedData.IsNull()) [[unlikely]] {
            DropHandlers();
        }
    }

    QARN_TRACED(user, target, localVariables, selectedData);

    /// Both are made on first use.
    Ref<VariableHandler> Variables();
    Ref<SelectedDataHandler> SelectedData();

private:
    [[gnu::noinline]] void DropHandlers();
};

/// How a registered method receives the running call: it takes one argument of this type.
struct FormulaCallArgument {
    FormulaCall* call = nullptr;

    bool operator==(const FormulaCallArgument&) const = default;
};

}  // namespace QarnFramework
