#include "framework/battle/actions/base_battle_event.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleEvent, BaseEvent) {
    QARN_STORED(blockMoveAI, blockActorMoveAI, blockControlMaps, closeAllDialogues, clearBlocks, mainCamera, cameraTag,
                cameraName);
}

}  // namespace QarnFramework
