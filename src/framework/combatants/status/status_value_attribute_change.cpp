#include "framework/combatants/status/status_value_attribute_change.h"

namespace QarnFramework {

QARN_CLASS(StatusValueAttributeChange, BaseData) {
    QARN_STORED_WITH(ignoreDefAttributeID, Id(QarnDataType::DefenceAttributes));
}

}  // namespace QarnFramework
