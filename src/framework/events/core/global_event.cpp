#include "framework/events/core/global_event.h"

namespace QarnFramework {

QARN_CLASS(GlobalEvent, BaseIndexData) {
    QARN_STORED(name, eventAsset, type, timeout, keyID, inOldScene, beforeFade, sceneLoadType, gameState, variables);
    QARN_HOLDS(gameEvent);
}

}  // namespace QarnFramework
