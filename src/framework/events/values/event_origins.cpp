#include "framework/events/values/event_origins.h"

namespace QarnFramework {

QARN_CLASS(EventVariableOrigin, BaseData) {
    QARN_STORED(origin, useObject, fromObject, objectID, selectedData);
}

QARN_CLASS(EventSelectedDataOrigin, BaseData) {
    QARN_STORED(origin, fromObject, objectID);
}

QARN_CLASS(EventSelectedData, EventSelectedDataOrigin) {
    QARN_STORED(key);
}

}  // namespace QarnFramework
