#include "framework/battle/core/battle_statistic.h"

namespace QarnFramework {

QARN_CLASS(StatusValueStatisticSettings, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
