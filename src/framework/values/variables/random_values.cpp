#include "framework/values/variables/random_values.h"

namespace QarnFramework {

QARN_CLASS(RandomFloat, BaseData) {
    QARN_STORED(min, max, rounding);
}

QARN_CLASS(RandomInt, BaseData) {
    QARN_STORED(min, max);
}

QARN_CLASS(RandomVector3, BaseData) {
    QARN_STORED(min, max);
}

}  // namespace QarnFramework
