#include "framework/values/variables/variable_setter.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::VariableSetter::SetVariables(Foundation::Ref<QarnFramework::VariableHandler> a0)
    -> decltype(std::declval<QarnFramework::VariableSetter&>().SetVariables(
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableSetter&>().SetVariables(
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>()))>("VariableSetter.SetVariables");
}
