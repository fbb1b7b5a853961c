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
}

QARN_CLASS(VariableSetter, BaseData) {
    QARN_STORED(gameVariable);
    QARN_MEANS(gameVariable, "The variable changes made, each a key, a kind and how its value changes.");
}

void ChangeGameVariable::Change(Ref<VariableHandler> handler, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    const std::string name = key ? key->GetValue() : std::string();
    if (remove) {
        handler->Remove(name);
        return;
    }
    switch (type) {
        case GameVariableType::String:
            handler->Set(name, stringValue ? stringValue->GetValue() : std::string());
            break;
        case GameVariableType::Bool:
            handler->Set(name, boolValue);
            break;
        case GameVariableType::Float: {
            auto leader = CheckVariableBase::PlayerLeader();
            const float value = floatValue ? floatValue->GetValue(leader, leader, localVariables, selectedData) : 0.0f;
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
    for (auto change : gameVariable) {
        if (change) {
            change->Change(handler, localVariables, selectedData);
        }
    }
}

}  // namespace QarnFramework
