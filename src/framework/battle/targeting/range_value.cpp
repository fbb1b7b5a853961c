#include "framework/battle/targeting/range_value.h"

namespace QarnFramework {

QARN_CLASS(RangeValue, BaseData) {
    QARN_STORED(range, threshold, ignoreHeightDistance, ignoreRadius);
}

}  // namespace QarnFramework
