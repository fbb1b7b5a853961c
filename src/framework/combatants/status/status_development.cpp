#include "framework/combatants/status/status_development.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LearnStatusValue, BaseData) {
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(type, levelValue, startValue, initialValueFormula, percentValue, percentRounding);
}

QARN_CLASS(StatusDevelopment, BaseIndexData) {
    QARN_STORED_WITH(percentFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(statusValue, Per(QarnDataType::StatusValue));
    QARN_STORED(name, minLevel, maxLevel, usePercentCurve, percentLevelValue, percentStartValue,
                percentInitialValueFormula, upgrade);
}

QARN_CLASS(StatusDevelopmentRecord, Managed) {}

}  // namespace QarnFramework
