/*
 * Declares one variable edit as plain stored settings, and the ordered list that applies such
 * edits to a chosen store or to the game's own.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// Sets, changes or removes one variable.
class ChangeGameVariable : public BaseData {
    QARN_DECLARE(ChangeGameVariable);

public:
    // Starts out with a value object, whereas the other `Ref` fields start null and fall back to
    // an empty or zero value.
    Ref<StringValue> key = MakeDefault();
    bool remove = false;
    GameVariableType type = GameVariableType::String;
    Ref<StringValue> stringValue;
    bool boolValue = false;
    // Set is written out because it is not the operator numbered 0; that one is Add.
    FormulaOperator floatOperator = FormulaOperator::Set;
    Ref<FloatValue> floatValue;
    Vector3Operator vector3Operator = Vector3Operator::Set;
    bool vector3Normalize = false;
    Ref<Vector3Value> vector3Value;

    void Change(Ref<VariableHandler> handler, Ref<VariableHandler> localVariables,
                Ref<SelectedDataHandler> selectedData);
};

/// Variable changes that are applied in order.
class VariableSetter : public BaseData {
    QARN_DECLARE(VariableSetter);

public:
    List<Ref<ChangeGameVariable>> gameVariable;

    // Counts entries, not effects: a list holding only empty entries still answers true.
    bool HasChanges() const { return !gameVariable.IsEmpty(); }
    /// Changes the game's variables.
    void SetVariables();
    void SetVariables(Ref<VariableHandler> handler);
    // A null `handler` makes this do nothing.
    void SetVariables(Ref<VariableHandler> handler, Ref<VariableHandler> localVariables,
                      Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
