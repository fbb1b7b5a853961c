#include "framework/events/calls/event_call_method.h"

namespace QarnFramework {

QARN_CLASS(EventCallParameter, BaseData) {
    QARN_STORED(type, stringValue, boolValue, intValue, floatValue, vectorValue);
}

QARN_CLASS(EventCallMethod, BaseData) {
    QARN_STORED(functionName, parameter);
}

QARN_CLASS(EventCheckMethod, EventCallParameter) {
    QARN_STORED(functionName, parameter);
}

}  // namespace QarnFramework
