#pragma once

#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

/// A check that holds while the bool game variable `key` is set.
inline Ref<CheckGameVariable> WhileSet(const std::string& key) {
    auto check = Make<CheckGameVariable>();
    check->key = Make<StringValue>(key);
    check->variable->type = GameVariableType::Bool;
    check->variable->isValid = true;
    return check;
}

/// The requirements of a project in which requirement 0 always holds and requirement 1 holds while the bool game
/// variable `key` is set.
inline Ref<RequirementsSettings> RequirementsWhileSet(const std::string& key) {
    auto requirement = Make<Requirement>();
    requirement->variables->gameVariable = {WhileSet(key)};
    auto requirements = Make<RequirementsSettings>();
    requirements->data = {Make<Requirement>(), requirement};
    return requirements;
}

}  // namespace QarnFramework
