#include "framework/events/actors/event_object_setting.h"

namespace QarnFramework {

QARN_CLASS(EventObjectSetting, BaseData) {
    QARN_STORED(type, aID, wID, pID, pID2, objectKey, selectedData, childName);
}

QARN_CLASS(FoundObjectSetting, BaseData) {
    QARN_STORED(objectKey, changeType, globalObjects);
}

QARN_CLASS(EventGroupSelection, BaseData) {
    QARN_STORED(origin, playerGroupID, combatantObject);
}

}  // namespace QarnFramework
