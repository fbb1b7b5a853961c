#include "framework/items/shortcuts/shortcut_variable_changes.h"

namespace QarnFramework {

QARN_CLASS(ShortcutVariableChanges, BaseData) {
    QARN_STORED(variableSave, variableUseWhenLoading, useVariableDescription, useUpdateVariables, variableChanges,
                updateVariableChanges);
}

}  // namespace QarnFramework
