#include "framework/game/player/mouse_player_controller.h"

namespace QarnFramework {

QARN_CLASS(MousePlayerControlSettings, BaseData) {
    QARN_STORED(cursorObject);
}

QARN_CLASS(MousePlayerController, BasePlayerControl) {
    QARN_STORED(cursorObject);
    QARN_HOLDS(targetCursor, controller, navMeshAgent, mover);
}

}  // namespace QarnFramework
