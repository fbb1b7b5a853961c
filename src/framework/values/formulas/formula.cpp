#include "framework/values/formulas/formula.h"

namespace QarnFramework {

QARN_CLASS(Formula, BaseNode) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::FormulaType));
}

}  // namespace QarnFramework
