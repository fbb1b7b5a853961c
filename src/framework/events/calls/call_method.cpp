#include "framework/events/calls/call_method.h"

namespace QarnFramework {

QARN_CLASS(CallParameter, BaseData) {
    QARN_STORED(type, stringValue, boolValue, floatValue, vectorValue);
}

QARN_CLASS(CallMethod, BaseData) {
    QARN_STORED(functionName, parameter);
}

QARN_CLASS(ChangeField, CallParameter) {
    QARN_STORED(fieldName, isProperty, isArray, increaseArraySize, arrayIndex);
}

QARN_CLASS(ChangeFields, BaseData) {
    QARN_STORED(field);
}

}  // namespace QarnFramework
