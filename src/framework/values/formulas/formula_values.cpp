#include "framework/values/formulas/formula_values.h"

namespace QarnFramework {

QARN_CLASS(FormulaFloat, BaseData) {
    QARN_STORED_WITH(name, Variable);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
}

}  // namespace QarnFramework
