/*
 * Asks Unbuilt::Result for the outcome of a variable check, without reading the condition's own
 * members.
 */
#include "framework/values/variables/variable_condition.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::VariableCondition::CheckVariables()
    -> decltype(std::declval<QarnFramework::VariableCondition&>().CheckVariables()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableCondition&>().CheckVariables())>(
        "VariableCondition.CheckVariables");
}
