#include "framework/battle/targeting/range_checks.h"

namespace QarnFramework {

QARN_CLASS(RaycastLOS, BaseData) {
    QARN_STORED(useRaycast, layerMask, childNameUser, childNameTarget);
}

QARN_CLASS(HeightDifferenceCheck, BaseData) {
    QARN_STORED(isAbove, aboveMin, aboveUseMax, aboveMax, isBelow, belowMin, belowUseMax, belowMax);
}

}  // namespace QarnFramework
