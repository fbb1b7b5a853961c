#include "framework/combatants/status/value_change.h"

namespace QarnFramework {

QARN_CLASS(ValueChange, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(valID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(minFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxFormulaID, Id(QarnDataType::Formula));
}

QARN_CLASS(AbsorbStatusValue, BaseData) {
    QARN_STORED_WITH(otherStatusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
