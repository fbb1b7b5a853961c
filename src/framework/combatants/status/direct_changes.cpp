#include "framework/combatants/status/direct_changes.h"

namespace QarnFramework {

QARN_CLASS(StatusTimeChange, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(StatusValueSetter, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
