#include "framework/events/core/game_event.h"

namespace QarnFramework {

QARN_CLASS(GameEvent, BaseEvent) {
    QARN_STORED(blockingEvent, blockMoveAI, blockActorMoveAI, blockControlMaps, clearFoundObjects, closeAllDialogues,
                blockPlayer, blockCamera, clearBlocks, mainCamera, cameraTag, cameraName, actor, waypoint);
    QARN_HOLDS(shopScreen);
}

}  // namespace QarnFramework
