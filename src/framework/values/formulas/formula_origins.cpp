#include "framework/values/formulas/formula_origins.h"

namespace QarnFramework {

QARN_CLASS(FormulaStatusOrigin, BaseData) {
    QARN_STORED(origin, selectedData, groupLeader);
}

QARN_CLASS(FormulaVariableOrigin, BaseData) {
    QARN_STORED(variableOrigin, useObject, origin, objectID, selectedData);
}

QARN_CLASS(FormulaSelectedDataOrigin, BaseData) {
    QARN_STORED(origin, fromObject, objectID);
}

QARN_CLASS(FormulaSelectedData, FormulaSelectedDataOrigin) {
    QARN_STORED(selectedKey);
}

}  // namespace QarnFramework
