#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(FloatValue, BaseData) {
    QARN_STORED_WITH(name, Variable);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
}

}  // namespace QarnFramework
