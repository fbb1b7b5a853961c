#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(VariableCondition, BaseData) {
    QARN_STORED(needed, gameVariable);
}

QARN_CLASS(SimpleVariableCondition, BaseData) {
    QARN_STORED(needed, gameVariable);
}

QARN_CLASS(VariableConditionTemplate, BaseIndexData) {
    QARN_STORED(name, condition);
}

}  // namespace QarnFramework
