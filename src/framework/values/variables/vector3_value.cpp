#include "framework/values/variables/vector3_value.h"

namespace QarnFramework {

QARN_CLASS(Vector3Value, BaseData) {
    QARN_STORED_WITH(variableKey, Variable);
}

}  // namespace QarnFramework
