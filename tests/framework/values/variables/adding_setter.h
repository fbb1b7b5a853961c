/*
 * Builds a ready-made change of one float variable; as each run adds 1, a variable that starts at
 * 0 tells how often the setter was applied.
 */
#pragma once

#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

/// Changes that add 1 to the float game variable `key`.
inline Ref<VariableSetter> AddOne(const std::string& key) {
    auto change = Make<ChangeGameVariable>();
    change->key = Make<StringValue>(key);
    // Selects the float operator and value set below.
    change->type = GameVariableType::Float;
    change->floatOperator = FormulaOperator::Add;
    change->floatValue = Make<FloatValue>(1.0f);
    auto setter = Make<VariableSetter>();
    setter->gameVariable = {change};
    return setter;
}

}  // namespace QarnFramework
