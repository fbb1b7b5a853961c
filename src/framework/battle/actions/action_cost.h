#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// What an action takes from the action bar.
class ActionCost : public BaseData {
    QARN_DECLARE(ActionCost);

public:
    bool useRemaining = false;  ///< At least all that is left of the bar.
    Ref<FloatValue> cost = Make<FloatValue>(1.0f);

    float GetCost(Ref<Combatant> user);
    float GetCost(Ref<Combatant> user, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
