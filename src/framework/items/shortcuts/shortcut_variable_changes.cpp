#include "framework/items/shortcuts/shortcut_variable_changes.h"

#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(ShortcutVariableChanges, BaseData) {
    QARN_STORED(variableSave, variableUseWhenLoading, useVariableDescription, useUpdateVariables, variableChanges,
                updateVariableChanges);
}

bool ShortcutVariableChanges::HasUpdateChanges() {
    return useUpdateVariables && updateVariableChanges && updateVariableChanges->HasChanges();
}

}  // namespace QarnFramework
