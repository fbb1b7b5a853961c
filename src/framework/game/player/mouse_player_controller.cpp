#include "framework/game/player/mouse_player_controller.h"

namespace QarnFramework {

QARN_CLASS(MousePlayerControlSettings, BaseData) {
    QARN_STORED(mouseTouch, raycastDistance, layerMask, cursorObject, cursorRespawn, cursorOffset, minimumMoveDistance,
                ignoreHeightDistance, mouseMoveType, navMeshSampleDistance, navMeshSampleAreaMask, secureMove,
                secureTime, autoRemoveCursor, autoRemoveCursorTarget, autoStopMove);
}

QARN_CLASS(MousePlayerController, BasePlayerControl) {
    QARN_STORED(mouseTouch, raycastDistance, layerMask, cursorObject, cursorRespawn, cursorOffset, minimumMoveDistance,
                ignoreHeightDistance, mouseMoveType, navMeshSampleDistance, navMeshSampleAreaMask, secureMove,
                secureTime, autoRemoveCursor, autoRemoveCursorTarget, autoStopMove);
    QARN_HOLDS(targetCursor, controller, navMeshAgent, mover);
}

}  // namespace QarnFramework
