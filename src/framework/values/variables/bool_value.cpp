#include "framework/values/variables/bool_value.h"

namespace QarnFramework {

QARN_CLASS(BoolValue, BaseData) {
    QARN_STORED_WITH(key, Variable);
    QARN_STORED(type, value);
}

}  // namespace QarnFramework
