/*
 * Declares the steps that feed numbers into a running formula and the step that branches on its
 * value. Inputs are held as members, `Calculate` uses them on the call and returns the step to go
 * on at, and `GetNodeDetails` builds a text label from the same members. The function and field
 * steps share a set of members that says where their instances come from.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/events/fwd.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/variables/variables_enums.h"

// Steps that compute one number and combine it into the result.

namespace QarnFramework::Formulas::Steps {

class ValueStep : public BaseFormulaStep {
    QARN_DECLARE(ValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    // Starts as a default object, so `GetNodeDetails` can ask it for text without a null check;
    // code that replaces it must keep it non-null.
    Ref<FormulaFloat> value = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class RandomValueStep : public BaseFormulaStep {
    QARN_DECLARE(RandomValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    bool asInt = false;
    Ref<FormulaFloat> min = MakeDefault();
    Ref<FormulaFloat> max = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// The smaller of two numbers.
class MinimumValueStep : public BaseFormulaStep {
    QARN_DECLARE(MinimumValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaFloat> min = MakeDefault();
    Ref<FormulaFloat> max = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// The larger of two numbers.
class MaximumValueStep : public BaseFormulaStep {
    QARN_DECLARE(MaximumValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaFloat> min = MakeDefault();
    Ref<FormulaFloat> max = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// Has no `formulaOperator`, because the formula's value is tested here and not combined with
// another number.
class CheckFormulaValueStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckFormulaValueStep);

public:
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// Selects what a reflection step reads from: one component on a combatant's object, the class
// itself with no instance, or each matching instance in the selected data. These values are part
// of the steps' stored members, so renumbering them could change what existing data means.
enum class ReflectionClassOrigin : int { Component = 0, Static = 1, SelectedData = 2 };

/// Numbers from a registered method that takes the running call.
class FunctionValueStep : public BaseFormulaStep {
    QARN_DECLARE(FunctionValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    ReflectionClassOrigin classOrigin = ReflectionClassOrigin::Static;
    // Used only with `Component`, and null until set; a null origin then means that nothing is
    // read.
    Ref<FormulaStatusOrigin> origin;
    // Used only with `SelectedData`, where null likewise means that nothing is read.
    Ref<FormulaSelectedData> selectedData;
    std::string className;
    std::string functionName;

    int Calculate(FormulaCall& call) override;
    /// The method's result; none when it cannot be called.
    virtual Value GetValue(Ref<Managed> instance, FormulaCall& call);
    std::string GetNodeDetails() override;
};

/// Numbers from a registered field or property.
class FieldValueStep : public BaseFormulaStep {
    QARN_DECLARE(FieldValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    ReflectionClassOrigin classOrigin = ReflectionClassOrigin::Static;
    Ref<FormulaStatusOrigin> origin;
    Ref<FormulaSelectedData> selectedData;
    std::string className;
    // Created by default, unlike the two origins above, because `Calculate` and `GetNodeDetails`
    // read its `fieldName` without a null check.
    Ref<FormulaGetFieldValue> field = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::Formulas::Steps
