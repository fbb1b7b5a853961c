#include "framework/combatants/status/status_value_distribution.h"

namespace QarnFramework {

QARN_CLASS(StatusValueDistributionPoints, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(itemID, IdBy("itemType"));
}

QARN_CLASS(StatusValueDistributionInput, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
