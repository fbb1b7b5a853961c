/*
 * Passes a request to set variables to Unbuilt::Result, with the declared return type and a label
 * as its only inputs.
 */
#include "framework/values/variables/variable_setter.h"

#include "unbuilt/unbuilt.h"

// The first two parameters are both VariableHandler references, so the compiler accepts them in
// either order; only the third, of another type, is checked for its place.
auto QarnFramework::VariableSetter::SetVariables(Foundation::Ref<QarnFramework::VariableHandler> a0,
                                                 Foundation::Ref<QarnFramework::VariableHandler> a1,
                                                 Foundation::Ref<QarnFramework::SelectedDataHandler> a2)
    -> decltype(std::declval<QarnFramework::VariableSetter&>().SetVariables(
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableSetter&>().SetVariables(
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("VariableSetter.SetVariables");
}
