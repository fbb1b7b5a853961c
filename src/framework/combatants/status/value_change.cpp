#include "framework/combatants/status/value_change.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ValueChange, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(valID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(minFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(ignoreBarrier, ignoreStatusChangeModifier, exceedUseCost, showFlyingText, showConsole, simpleOperator,
                valueOrigin, value, initialValue, useMinValue, minValue, useMaxValue, maxValue, formulaMinMaxDisplay,
                minInitialValue, maxInitialValue, randomMin, randomMax, efficiency, changeIn, rounding, cancelCasts,
                blockable, ignoreDefend, useAbsorbEffect, absorb, absorbSettings, useAttributeChanges, attributeChanges,
                requirementType);
    QARN_STORED(requirement);
}

QARN_CLASS(AbsorbStatusValue, BaseData) {
    QARN_STORED_WITH(otherStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED(onlyPositive, percent, toOther);
}

}  // namespace QarnFramework
