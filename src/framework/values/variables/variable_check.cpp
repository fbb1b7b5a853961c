#include "framework/values/variables/variable_check.h"

namespace QarnFramework {

QARN_CLASS(CheckGameVariable, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::VariableConditionTemplate));
}

}  // namespace QarnFramework
