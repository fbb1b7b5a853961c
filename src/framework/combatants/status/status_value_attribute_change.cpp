#include "framework/combatants/status/status_value_attribute_change.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusValueAttributeChange, BaseData) {
    QARN_STORED_WITH(ignoreDefAttributeID, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(useEffectAttributes, atkCalculationType, atkAttribute, defCalculationType);
}

}  // namespace QarnFramework
