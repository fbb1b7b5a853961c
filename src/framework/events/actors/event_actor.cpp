#include "framework/events/actors/event_actor.h"

namespace QarnFramework {

QARN_CLASS(EventActor, BaseData) {
    QARN_STORED(type, isEventObject, isFindObject, findObject, memberIndex, onlyBattle, objectKey, selectedData,
                useRoot, childName, useSceneName, setName, actorName, portrait);
    QARN_HOLDS(worldObjects, combatants);
}

}  // namespace QarnFramework
