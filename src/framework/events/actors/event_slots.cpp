#include "framework/events/actors/event_slots.h"

namespace QarnFramework {

QARN_CLASS(EventModel, BaseData) {
    QARN_STORED(model);
    QARN_HOLDS(usedModel, spawnedModels);
}

QARN_CLASS(EventAudio, BaseData) {
    QARN_STORED(audioClip);
    QARN_HOLDS(clip);
}

QARN_CLASS(Waypoint, BaseData) {
    QARN_STORED(findObject, findObjectSetting);
    QARN_HOLDS(worldObjects);
}

}  // namespace QarnFramework
