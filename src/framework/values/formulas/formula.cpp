#include "framework/values/formulas/formula.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(Formula, BaseNode) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::FormulaType));
    QARN_STORED(name, useMinValue, minValue, useMaxValue, maxValue, startValue, formulaOperator, startIndex, step);
}

QARN_CLASS(FormulaType, BaseIndexData) {
    QARN_STORED(name);
}

}  // namespace QarnFramework
