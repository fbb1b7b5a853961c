#include "framework/combatants/status/status_development.h"

namespace QarnFramework {

QARN_CLASS(LearnStatusValue, BaseData) {
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
}

QARN_CLASS(StatusDevelopment, BaseIndexData) {
    QARN_STORED_WITH(percentFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(statusValue, Per(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
