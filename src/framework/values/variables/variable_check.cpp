#include "framework/values/variables/variable_check.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CheckGameVariable, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::VariableConditionTemplate));
    QARN_STORED(conditionType, key, variable, serialize_variable, condition, isValid, type, stringValue, floatCheck,
                floatValue, floatValue2, vector3Check, vector3Distance, vector3Distance2, vector3Value);
}

QARN_CLASS(CheckVariableBase, BaseData) {
    QARN_STORED(isValid, type, stringValue, check, serialize_check, vector3Value, floatCheck, floatValue, floatValue2,
                vector3Check, vector3Distance, vector3Distance2);
}

QARN_CLASS(SimpleCheckGameVariable, CheckVariableBase) {
    QARN_STORED(key);
}

}  // namespace QarnFramework
