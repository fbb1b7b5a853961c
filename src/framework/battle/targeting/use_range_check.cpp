#include "framework/battle/targeting/use_range_check.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(UseRangeCheck, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(type, onlyCanTarget, attack, ability, slot, range);
}

}  // namespace QarnFramework
