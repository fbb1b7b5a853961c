#include "framework/combatants/status/direct_changes.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusTimeChange, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(ignoreBarrier, showText, showConsole, forcePerSecond, value, minCheck, minValue, maxCheck, maxValue);
}

QARN_CLASS(StatusValueSetter, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(simpleOperator, value, setIn, ignoreBarrier, showText, showConsole);
}

}  // namespace QarnFramework
