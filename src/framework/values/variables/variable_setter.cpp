/*
 * Applies stored variable edits to a `VariableHandler`. The shorter `SetVariables` overloads fill
 * in the missing arguments and end in the longest one, which walks `gameVariable` in order and
 * lets each entry carry out its own `Change`. An entry works out its name first, then either
 * removes that name or evaluates the one value that its `type` selects. The results live in the
 * handler, so an entry builds on what earlier ones left there.
 */
#include "framework/values/variables/variable_setter.h"

#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/vector3_value.h"

namespace QarnFramework {

QARN_CLASS(ChangeGameVariable, BaseData) {
    QARN_STORED(key, remove, type, stringValue, boolValue, floatOperator, floatValue, vector3Operator, vector3Normalize,
                vector3Value);
    QARN_MEANS(key, "The name of the variable changed, worked out as the change is made.");
    QARN_MEANS(remove, "Removes the variable `key` of every kind, in place of setting it; the other keys are unused.");
    QARN_MEANS(type,
               "The kind of variable set: a text to `stringValue`, a bool to `boolValue`, a number by `floatOperator` "
               "with `floatValue`, or a position by `vector3Operator` with `vector3Value`.");
    QARN_MEANS(stringValue, "With the String `type`, the text the variable is set to.");
    QARN_MEANS(boolValue, "With the Bool `type`, the value the variable is set to.");
    QARN_MEANS(floatOperator,
               "With the Float `type`, how `floatValue` changes the number held: set, add, subtract, multiply and so "
               "on; a variable not yet held counts as 0.");
    QARN_MEANS(floatValue,
               "With the Float `type`, the number used, worked out for the leader of the player's group; none counts "
               "as 0.");
    QARN_MEANS(vector3Operator, "With the Vector3 `type`, how `vector3Value` changes the position held.");
    QARN_MEANS(vector3Normalize,
               "With the Vector3 `type`, the changed position is then scaled to a length of 1 (a zero one stays "
               "zero).");
    QARN_MEANS(vector3Value, "With the Vector3 `type`, the position used; none counts as (0, 0, 0).");
}

QARN_CLASS(VariableSetter, BaseData) {
    QARN_STORED(gameVariable);
    QARN_MEANS(gameVariable, "The variable changes made, each a key, a kind and how its value changes.");
}

// Needs a store in `handler`, which is used without a check; `SetVariables` has already turned a
// null one away. `localVariables` and `selectedData` matter only to the Float case, which passes
// them on to its value.
void ChangeGameVariable::Change(Ref<VariableHandler> handler, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    const std::string name = key ? key->GetValue() : std::string();
    // Returns before any value is worked out, so a removal never evaluates `stringValue`,
    // `floatValue` or `vector3Value`.
    if (remove) {
        handler->Remove(name);
        return;
    }
    switch (type) {
        case GameVariableType::String:
            // Without a `stringValue` the variable is still written, as an empty text, rather than
            // left as it was.
            handler->Set(name, stringValue ? stringValue->GetValue() : std::string());
            break;
        case GameVariableType::Bool:
            // `boolValue` has to stay an exact `bool`: the overload of `Set` meant for flags is
            // constrained by `std::same_as<bool>`, and another arithmetic type would not match it.
            handler->Set(name, boolValue);
            break;
        case GameVariableType::Float: {
            auto leader = CheckVariableBase::PlayerLeader();
            const float value = floatValue ? floatValue->GetValue(leader, leader, localVariables, selectedData) : 0.0f;
            // The operator combines the value with the number held: with 10 held and a value of 5,
            // Add leaves 15 while Set leaves 5.
            handler->ChangeFloat(name, value, floatOperator);
            break;
        }
        case GameVariableType::Vector3:
            handler->ChangeVector3(name, vector3Value ? vector3Value->GetValue() : Vector3(), vector3Operator,
                                   vector3Normalize);
            break;
    }
}

void VariableSetter::SetVariables() {
    SetVariables(Qarn::Game()->Variables(), {}, {});
}

void VariableSetter::SetVariables(Ref<VariableHandler> handler) {
    SetVariables(handler, {}, {});
}

void VariableSetter::SetVariables(Ref<VariableHandler> handler, Ref<VariableHandler> localVariables,
                                  Ref<SelectedDataHandler> selectedData) {
    if (!handler) {
        return;
    }
    // Order changes the result. From 0, Set 5 followed by Multiply 2 gives 10, but Multiply 2
    // followed by Set 5 gives 5.
    for (auto change : gameVariable) {
        // An empty entry is passed over, and the ones after it still run.
        if (change) {
            change->Change(handler, localVariables, selectedData);
        }
    }
}

}  // namespace QarnFramework
