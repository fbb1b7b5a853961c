#include "framework/events/calls/get_field_value.h"

namespace QarnFramework {

QARN_CLASS(BaseGetFieldValue, BaseData) {
    QARN_STORED(fieldName, isProperty, isArray, useArrayLength);
}

QARN_CLASS(EventGetFieldValue, BaseGetFieldValue) {
    QARN_STORED(arrayIndex);
}

QARN_CLASS(FormulaGetFieldValue, BaseGetFieldValue) {
    QARN_STORED(arrayIndex);
}

}  // namespace QarnFramework
