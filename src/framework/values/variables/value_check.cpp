#include "framework/values/variables/value_check.h"

namespace QarnFramework {

QARN_CLASS(ValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
}

}  // namespace QarnFramework
