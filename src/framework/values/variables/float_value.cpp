#include "framework/values/variables/float_value.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(FloatValue, BaseData) {
    QARN_STORED_WITH(name, Variable);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
    QARN_STORED(type, isInt, initialValue, offset, isUTC, value, value2, rounding);
}

}  // namespace QarnFramework
