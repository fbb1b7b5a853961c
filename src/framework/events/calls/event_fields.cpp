#include "framework/events/calls/event_fields.h"

namespace QarnFramework {

QARN_CLASS(EventChangeField, EventCallParameter) {
    QARN_STORED(fieldName, isProperty, isArray, increaseArraySize, arrayIndex);
}

QARN_CLASS(EventChangeFields, BaseData) {
    QARN_STORED(field);
}

QARN_CLASS(EventCheckField, EventCallParameter) {
    QARN_STORED(fieldName, isProperty, isArray, arrayIndex);
}

QARN_CLASS(EventCheckFields, BaseData) {
    QARN_STORED(needed, field);
}

}  // namespace QarnFramework
