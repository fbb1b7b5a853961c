#include "framework/events/core/event_settings.h"

namespace QarnFramework {

QARN_CLASS(KeyEventSetting, BaseData) {
    QARN_STORED(eventKey, gameEvent);
}

QARN_CLASS(EventStartObject, BaseData) {
    QARN_STORED(checkName, isTag, name, components);
}

QARN_CLASS(EventSceneIDChange, BaseData) {
    QARN_STORED(type, remove, sceneID);
}

}  // namespace QarnFramework
