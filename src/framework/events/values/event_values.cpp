#include "framework/events/values/event_values.h"

namespace QarnFramework {

QARN_CLASS(EventNumber, BaseData) {
    QARN_STORED(type, variableOrigin, multiVariableUseType, name, isInt, userObject, targetObject, formulaID,
                initialValue, offset, isUTC, rounding);
}

QARN_CLASS(EventFloat, EventNumber) {
    QARN_STORED(value, value2);
}

QARN_CLASS(EventInteger, EventNumber) {
    QARN_STORED(value, value2);
}

QARN_CLASS(EventString, BaseData) {
    QARN_STORED(type, value, origin, selectedKey, selectedDataOrigin, useObject, fromObject, objectID);
}

QARN_CLASS(EventVector3, BaseData) {
    QARN_STORED(type, value, variableOrigin, variableKey, xMin, xMax, yMin, yMax, zMin, zMax, worldObject,
                worldObjectLocal);
}

QARN_CLASS(EventValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
}

}  // namespace QarnFramework
