/*
 * Registers the saved settings for the variables of a piece with their help texts, and tells
 * whether its repeated variable changes have anything to do.
 */
#include "framework/items/shortcuts/shortcut_variable_changes.h"

#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(ShortcutVariableChanges, BaseData) {
    QARN_STORED(variableSave, variableUseWhenLoading, useVariableDescription, useUpdateVariables, variableChanges,
                updateVariableChanges);
    QARN_MEANS(variableSave, "Each piece's own variables are saved with it and loaded back with the game.");
    QARN_MEANS(variableUseWhenLoading,
               "A piece loaded with saved variables gets `variableChanges` again on top of them; off, it keeps the "
               "saved variables as they are.");
    QARN_MEANS(useVariableDescription,
               "Variable codes in the description are filled in from the piece's own variables.");
    QARN_MEANS(useUpdateVariables,
               "`updateVariableChanges` are made again each time one of the piece's variables changes.");
    QARN_MEANS(variableChanges, "The variables each new piece starts with.");
    QARN_MEANS(updateVariableChanges,
               "Variable changes made when the piece starts and, with `useUpdateVariables`, after each change of its "
               "variables.");
}

// False while `useUpdateVariables` is off, even if changes are set up; by the help text above,
// those are still made once when the piece starts. `updateVariableChanges` has no default object,
// unlike `variableChanges`, so the null test must come before the call.
bool ShortcutVariableChanges::HasUpdateChanges() {
    return useUpdateVariables && updateVariableChanges && updateVariableChanges->HasChanges();
}

}  // namespace QarnFramework
