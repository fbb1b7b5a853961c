/*
 * Runs the formula steps that obtain a number and combine it into `call.result` with
 * `formulaOperator`, plus one step that tests the value and branches. The value, random, minimum,
 * maximum and check steps hand themselves to `Work` with a `RunningResult` made from the call. The
 * function and field steps find a class member by name instead: `ForEachInstance` supplies the
 * objects to read and `UseNumber` joins each number found. `Calculate` returns the step to go on
 * at, and a reflection step that finds nothing to read still returns `next`.
 */
#include "framework/values/formulas/value_steps.h"

#include "engine/scene/component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/events/calls/get_field_value.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_step_meanings.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/step_kit.h"
#include "framework/values/formulas/step_work.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(ValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, value);
    Meaning::OperatorKey<Self>(builder);
    QARN_MEANS(value, "The number that joins the formula's value.");
}

QARN_CLASS(RandomValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, asInt, min, max);
    Meaning::OperatorKey<Self>(builder);
    QARN_MEANS(asInt, "Draws a whole number, both ends cut to whole numbers first; off, any number between them.");
    QARN_MEANS(min, "One end of the draw; the ends may come in either order.");
    QARN_MEANS(max, "The other end of the draw.");
}

QARN_CLASS(MinimumValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, min, max);
    Meaning::OperatorKey<Self>(builder);
    QARN_MEANS(min, "One of the two numbers; the lower of them joins the formula's value.");
    QARN_MEANS(max, "The other of the two numbers.");
}

QARN_CLASS(MaximumValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, min, max);
    Meaning::OperatorKey<Self>(builder);
    QARN_MEANS(min, "One of the two numbers; the higher of them joins the formula's value.");
    QARN_MEANS(max, "The other of the two numbers.");
}

QARN_CLASS(CheckFormulaValueStep, BaseFormulaCheckStep) {
    QARN_STORED(check);
    QARN_MEANS(check, "The test the formula's value must pass to go on at `next`; failing it, at `nextFail`.");
}

QARN_CLASS(FunctionValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, classOrigin, origin, selectedData, className, functionName);
    Meaning::OperatorKey<Self>(builder);
    // Both reflection steps get their shared keys explained through this one template, so only the
    // member that differs is described here.
    Meaning::ReflectionKeys<Self>(builder);
    QARN_MEANS(functionName,
               "The function called with the formula call; a whole or decimal number it returns joins the value, "
               "anything else is left out.");
}

QARN_CLASS(FieldValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, classOrigin, origin, selectedData, className, field);
    Meaning::OperatorKey<Self>(builder);
    Meaning::ReflectionKeys<Self>(builder);
    QARN_MEANS(field,
               "The field or property read; a whole or decimal number joins the value, anything else is left out.");
}

namespace {

/// Combines a float or an int into the result; anything else is ignored.
void UseNumber(FormulaCall& call, const Value& number, FormulaOperator op) {
    if (number.Is<float>()) {
        ValueHelper::UseOperator(call.result, *number.Get<float>(), op);
    } else if (number.Is<int>()) {
        // The operand is passed as a float, so an int of 3 joins as 3.0. Above 16777216 a float
        // can't hold every whole number: 16777217 would join as 16777216.
        ValueHelper::UseOperator(call.result, static_cast<float>(*number.Get<int>()), op);
    }
}

std::string OperatorName(FormulaOperator op) {
    return EnumName(op);
}

/// Calls `read` for each instance that the origin names, as the reflection steps share it.
template <class Read>
void ForEachInstance(ReflectionClassOrigin classOrigin, Ref<FormulaStatusOrigin> origin,
                     Ref<FormulaSelectedData> selectedData, const std::string& className, FormulaCall& call,
                     Read read) {
    // There is no default case, so a stored number outside the enum leads to no read and leaves
    // the result as it was.
    switch (classOrigin) {
        case ReflectionClassOrigin::Static:
            // A static member belongs to no object, so `read` runs exactly once with a null
            // reference and has to accept it.
            read(Ref<Managed>());
            break;
        case ReflectionClassOrigin::Component: {
            // Either the origin or the combatant it gives may be missing. Each null is carried
            // forward to the one check below, so a gap in the chain ends in no read instead of a
            // null dereference.
            auto combatant = origin.IsNull() ? Ref<Combatant>() : origin->GetCombatant(call);
            auto object = combatant.IsNull() ? Ref<WorldObject>() : combatant->WorldObject();
            if (object.IsNull()) {
                return;
            }
            // An object without the named component is passed over silently; this case reads one
            // instance at most.
            if (auto component = ComponentHelper::Get(object, className)) {
                read(component);
            }
            break;
        }
        case ReflectionClassOrigin::SelectedData:
            if (selectedData.IsNull()) {
                return;
            }
            // Each instance's number is combined before the next one is read, so the operator
            // applies once per match. Starting at 10 with an operator that adds, instances giving
            // 2 and 3 end at 15; with Set, the last number read is what remains.
            for (auto instance : SelectedDataHelper::GetClass(selectedData->GetSelectedData(call), className)) {
                read(instance);
            }
            break;
    }
}

// Gives both reflection steps the same label form: class `Stats` and member `Power` yield the
// operator's name followed by `Stats.Power`.
std::string ReflectionDetails(FormulaOperator op, const std::string& className, const std::string& member) {
    return OperatorName(op) + " " + className + "." + member;
}

}  // namespace

int ValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    // The step, the wrapped result and the preview flag are all that the shared routine is given;
    // a calculation within a running formula passes false for the flag.
    return Work(*this, result, /*preview=*/false);
}

std::string ValueStep::GetNodeDetails() {
    return OperatorName(formulaOperator) + " " + value->GetInfoText();
}

int RandomValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

std::string RandomValueStep::GetNodeDetails() {
    return OperatorName(formulaOperator) + " " + min->GetInfoText() + " ~ " + max->GetInfoText();
}

int MinimumValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

std::string MinimumValueStep::GetNodeDetails() {
    return OperatorName(formulaOperator) + " min(" + min->GetInfoText() + ", " + max->GetInfoText() + ")";
}

int MaximumValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

std::string MaximumValueStep::GetNodeDetails() {
    return OperatorName(formulaOperator) + " max(" + min->GetInfoText() + ", " + max->GetInfoText() + ")";
}

void CheckFormulaValueStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    // Comes after the base load because it works on `check`, a stored member. In the reverse
    // order, loading could write over what the upgrade had put there.
    check->UpgradeFormulaFloat(data, "check", "value", "value2");
}

int CheckFormulaValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

std::string CheckFormulaValueStep::GetNodeDetails() {
    return check->GetInfoText();
}

int FunctionValueStep::Calculate(FormulaCall& call) {
    // A step with either name still empty is neutral: it passes on without touching the result and
    // without logging a warning.
    if (className.empty() || functionName.empty()) {
        return next;
    }
    // The lambda holds references to locals and the call, which is sound because `ForEachInstance`
    // runs it before returning. `className` serves twice: to find the instances here and to look
    // up the type in `GetValue`.
    ForEachInstance(classOrigin, origin, selectedData, className, call,
                    [&](Ref<Managed> instance) { UseNumber(call, GetValue(instance, call), formulaOperator); });
    return next;
}

Value FunctionValueStep::GetValue(Ref<Managed> instance, FormulaCall& call) {
    // Null is a legitimate instance for static members only. Elsewhere it gives an empty value,
    // which `UseNumber` ignores.
    if (instance.IsNull() && classOrigin != ReflectionClassOrigin::Static) {
        return {};
    }
    const ClassInfo* type = ReflectionTypeHandler::GetType(className);
    if (type == nullptr) {
        LogWarning("Class not found: " + className);
        return {};
    }
    // The argument carries the call's address, so the method works on the live call and can see
    // numbers already joined from earlier instances. The same list selects the method and is
    // passed to it, which keeps the lookup and the invocation in agreement.
    const List<Value> arguments{Value(FormulaCallArgument{&call})};
    const MethodInfo* method = type->FindMethod(functionName, arguments);
    if (method == nullptr) {
        LogWarning("Method not found (" + type->FullName() + "): " + functionName);
        return {};
    }
    try {
        return method->invoke(instance.IsNull() ? nullptr : instance.Get(), arguments);
    } catch (const std::exception& error) {
        // A standard exception costs only this instance's number: it is logged, an empty value
        // goes back and the formula continues. Exceptions of other kinds pass through to the
        // caller.
        LogWarning("Method call failed (" + type->FullName() + "): " + functionName + "\n" + error.what() + "\n");
        return {};
    }
}

std::string FunctionValueStep::GetNodeDetails() {
    return ReflectionDetails(formulaOperator, className, functionName);
}

int FieldValueStep::Calculate(FormulaCall& call) {
    if (className.empty() || field->fieldName.empty()) {
        return next;
    }
    // The field reader is told explicitly that the member is static, since the instance it
    // receives in that case is null.
    const bool isStatic = classOrigin == ReflectionClassOrigin::Static;
    ForEachInstance(classOrigin, origin, selectedData, className, call, [&](Ref<Managed> instance) {
        UseNumber(call, field->GetValue(instance, className, isStatic, call), formulaOperator);
    });
    return next;
}

std::string FieldValueStep::GetNodeDetails() {
    return ReflectionDetails(formulaOperator, className, field->fieldName);
}

}  // namespace QarnFramework::Formulas::Steps
