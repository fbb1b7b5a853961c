#include "framework/game/state/player_handler.h"

namespace QarnFramework {

QARN_CLASS(PlayerHandler, Managed) {
    QARN_HOLDS(playerGroup, changedHandler, groupChangedHandler);
}

}  // namespace QarnFramework
