#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(ChangeGameVariable, BaseData) {
    QARN_STORED(key, remove, type, stringValue, boolValue, floatOperator, floatValue, vector3Operator, vector3Normalize,
                vector3Value);
}

QARN_CLASS(VariableSetter, BaseData) {
    QARN_STORED(gameVariable);
}

}  // namespace QarnFramework
