#include "framework/values/variables/vector3_value.h"

namespace QarnFramework {

QARN_CLASS(Vector3Value, BaseData) {
    QARN_STORED_WITH(variableKey, Variable);
    QARN_STORED(type, value, xMin, xMax, yMin, yMax, zMin, zMax);
}

}  // namespace QarnFramework
