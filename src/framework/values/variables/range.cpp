#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(Range, BaseData) {
    QARN_STORED(range, threshold, ignoreHeightDistance, ignoreRadius);
}

}  // namespace QarnFramework
