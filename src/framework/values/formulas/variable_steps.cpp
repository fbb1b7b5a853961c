/*
 * Lets a formula change, test and store variables held outside its own result. Each step asks its
 * `variableOrigin` for the holders to work on, either a single one that may be missing or a list
 * that may be empty, and the check and fork steps turn the outcome into the step to go on at.
 * Loading runs the base load first and then `UpgradeVariableOrigin`, so that data in the older
 * layout ends up in the same members.
 */
#include "framework/values/formulas/variable_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(ChangeGameVariableStep, BaseFormulaStep) {
    QARN_STORED(variableOrigin, change);
    QARN_MEANS(variableOrigin, "Whose variables are changed; each holder's, where it names several.");
    QARN_MEANS(change, "The changes made to the variables.");
}

QARN_CLASS(CheckGameVariableStep, BaseFormulaCheckStep) {
    QARN_STORED(variableOrigin, condition);
    QARN_MEANS(variableOrigin,
               "Whose variables are tested; where it names several, every holder must pass, and none fails the test.");
    QARN_MEANS(condition, "The variable conditions that lead on to `next`; failing them, to `nextFail`.");
}

QARN_CLASS(GameVariableForkStep, BaseFormulaCheckStep) {
    QARN_STORED(variableOrigin, key, condition);
    QARN_MEANS(variableOrigin,
               "Whose variables are tested; where it names several, the first holder with a match decides.");
    QARN_MEANS(key, "The name of the variable each condition tests.");
    QARN_MEANS(condition,
               "The branches, tried in order: the first whose condition the variable meets gives the next step; none, "
               "`next`. `nextFail` is not used.");
}

QARN_CLASS(StoreFormulaValueStep, BaseFormulaStep) {
    QARN_STORED(variableOrigin, key, floatOperator);
    QARN_MEANS(variableOrigin, "Where the formula's value is stored; the value itself is left as it was.");
    QARN_MEANS(key, "The key of the number variable the value is stored under.");
    QARN_MEANS(floatOperator, "How the formula's value joins the variable; Set replaces it.");
}

void UpgradeVariableOrigin(Ref<DataObject> data, Ref<FormulaVariableOrigin> origin) {
    // An absent flag counts as false, so data without it keeps the origin it was loaded with.
    if (data->GetOr("useObjectVariable", false)) {
        origin->variableOrigin = VariableOrigin::Object;
        origin->origin = Make<FormulaStatusOrigin>();
    }
    // An int under this key marks the flat layout, where the origin's fields lie directly in the
    // step's data, so the origin loads from that same data. It runs after the flag and can
    // therefore override what the flag chose.
    if (data->Contains<int>("variableOrigin")) {
        origin->SetData(data);
    }
}

void ChangeGameVariableStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeVariableOrigin(data, variableOrigin);
}

int ChangeGameVariableStep::Calculate(FormulaCall& call) {
    if (variableOrigin->IsSingle()) {
        // With no holder there is nothing to change, and the formula still goes on at `next`.
        if (auto handler = variableOrigin->GetSingle(call)) {
            change->SetVariables(handler, call.Variables(), call.SelectedData());
        }
        return next;
    }
    for (auto handler : variableOrigin->GetMulti(call)) {
        change->SetVariables(handler, call.Variables(), call.SelectedData());
    }
    return next;
}

std::string ChangeGameVariableStep::GetNodeDetails() {
    return variableOrigin->GetInfoText();
}

void CheckGameVariableStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    UpgradeVariableOrigin(data, variableOrigin);
}

int CheckGameVariableStep::Calculate(FormulaCall& call) {
    if (variableOrigin->IsSingle()) {
        // Without a store only an empty condition holds.
        return Branch(condition->CheckVariables(variableOrigin->GetSingle(call)));
    }
    auto handlers = variableOrigin->GetMulti(call);
    // Without this test an empty list would skip the loop below and count as a pass.
    if (handlers.IsEmpty()) {
        return nextFail;
    }
    for (auto handler : handlers) {
        if (!condition->CheckVariables(handler)) {
            return nextFail;
        }
    }
    return next;
}

std::string CheckGameVariableStep::GetNodeDetails() {
    return variableOrigin->GetInfoText();
}

void GameVariableForkStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    UpgradeVariableOrigin(data, variableOrigin);
}

int GameVariableForkStep::Calculate(FormulaCall& call) {
    // The name is worked out once, before any holder is looked at, so all of them are tested on
    // the same variable.
    const std::string name = key->GetValue(call);
    if (variableOrigin->IsSingle()) {
        const int found = FirstHolding(name, variableOrigin->GetSingle(call));
        // A match leaves by its own branch: if condition 0 fails and condition 1 holds, `found` is
        // 1 and `condition[1]->next` is returned. A result of -1 falls back to the step's `next`.
        return found >= 0 ? condition[found]->next : next;
    }
    // Holder order outranks branch order. If the first holder meets only branch 2 and the second
    // would meet branch 0, branch 2 is taken.
    for (auto handler : variableOrigin->GetMulti(call)) {
        const int found = FirstHolding(name, handler);
        if (found >= 0) {
            return condition[found]->next;
        }
    }
    return next;
}

int GameVariableForkStep::FirstHolding(const std::string& name, Ref<VariableHandler> handler) {
    // A missing holder matches no branch, which lets the single case pass its result in unchecked.
    if (handler.IsNull()) {
        return -1;
    }
    for (int i = 0; i < condition.Count(); ++i) {
        if (condition[i]->Check(name, handler)) {
            return i;
        }
    }
    return -1;
}

std::string GameVariableForkStep::GetNodeDetails() {
    return variableOrigin->GetInfoText();
}

void StoreFormulaValueStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeVariableOrigin(data, variableOrigin);
}

int StoreFormulaValueStep::Calculate(FormulaCall& call) {
    // Unlike the other steps here, this one doesn't ask `IsSingle`; finding the holders is left to
    // the origin. The key is worked out from the call at this moment, so it can depend on the
    // formula's current state.
    variableOrigin->ChangeFloat(call, key->GetValue(call), call.result, floatOperator);
    return next;
}

std::string StoreFormulaValueStep::GetNodeDetails() {
    return variableOrigin->GetInfoText() + ": " + key->GetInfoText() + " " + EnumName(floatOperator);
}

}  // namespace QarnFramework::Formulas::Steps
