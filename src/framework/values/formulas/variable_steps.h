/*
 * Declares formula steps that act on variables chosen by a `FormulaVariableOrigin`: changing them,
 * testing them, forking on one of them, or storing the formula's value in one. Their `SetData`
 * overrides add the upgrade of older data to the base load. The fork also overrides the functions
 * that name, count, read and set its outgoing links, because its number of branches varies.
 */
#pragma once

#include "framework/events/core/next_nodes.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/variables/variables_enums.h"

// Steps that read and write game variables.

namespace QarnFramework::Formulas::Steps {

class ChangeGameVariableStep : public BaseFormulaStep {
    QARN_DECLARE(ChangeGameVariableStep);

public:
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableSetter> change = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// Tests whole conditions with two outcomes, `next` and `nextFail`; the fork below instead tests
// one named variable against many branches.
class CheckGameVariableStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckGameVariableStep);

public:
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableCondition> condition = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// Goes on at the first condition that the variable meets.
class GameVariableForkStep : public BaseFormulaCheckStep {
    QARN_DECLARE(GameVariableForkStep);

public:
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();
    Ref<FormulaString> key = MakeDefault();
    // Starts with one branch, so a new fork already has a condition to fill in beside its plain
    // `next`.
    List<Ref<CheckVariableNextNode>> condition{Make<CheckVariableNextNode>()};

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override { return index < 0 ? std::string() : ForkNextName(condition, index); }
    // One more than the branches, for the step's own `next`: three conditions give four links. The
    // two functions below work with that same extra link, so the count and they must change
    // together.
    int GetNextCount() override { return condition.Count() + 1; }
    // A negative index names no link and gives -1, without reaching into the list.
    int GetNext(int index) override { return index < 0 ? -1 : ForkGetNext(next, condition, index); }
    void SetNext(int index, int target) override {
        // A negative index is ignored, leaving the links as they were.
        if (index >= 0) {
            ForkSetNext(next, condition, index, target);
        }
    }

private:
    // Index of the first condition that holds for this holder, or -1 if none does or the holder is
    // null.
    int FirstHolding(const std::string& name, Ref<VariableHandler> handler);
};

/// Writes the result into a number variable.
class StoreFormulaValueStep : public BaseFormulaStep {
    QARN_DECLARE(StoreFormulaValueStep);

public:
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();
    Ref<FormulaString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// Older data chose a combatant's variables with a flag, and kept the origin's fields beside the step's own.
void UpgradeVariableOrigin(Ref<DataObject> data, Ref<FormulaVariableOrigin> origin);

}  // namespace QarnFramework::Formulas::Steps
