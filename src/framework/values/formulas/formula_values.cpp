#include "framework/values/formulas/formula_values.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(FormulaFloat, BaseData) {
    QARN_STORED_WITH(name, Variable);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
    QARN_STORED(type, isInt, variableOrigin, multiVariableUseType, initialValue, offset, isUTC, value, value2);
}

QARN_CLASS(FormulaString, BaseData) {
    QARN_STORED(type, value, origin, selectedKey, selectedDataOrigin, useObject, fromObject, objectID);
}

QARN_CLASS(FormulaValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
}

}  // namespace QarnFramework
