#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// How the instances of an item, a piece of equipment or an ability set up, update and save their own variables.
class ShortcutVariableChanges : public BaseData {
    QARN_DECLARE(ShortcutVariableChanges);

public:
    bool variableSave = true;
    bool variableUseWhenLoading = true;
    bool useVariableDescription = false;
    bool useUpdateVariables = false;
    Ref<VariableSetter> variableChanges = MakeDefault();
    Ref<VariableSetter> updateVariableChanges;

    bool HasUpdateChanges();
};

}  // namespace QarnFramework
