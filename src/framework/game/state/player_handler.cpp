#include "framework/game/state/player_handler.h"

#include "framework/core/reset_hook.h"

namespace QarnFramework {

QARN_CLASS(PlayerHandler, Managed) {
    QARN_HOLDS(playerGroup, changedHandler, groupChangedHandler);
}

namespace {

Ref<PlayerHandler> playerHandlerInstance;
const ResetHook kResetPlayerHandler([] { playerHandlerInstance = {}; });

}  // namespace

Ref<PlayerHandler> PlayerHandler::Instance() {
    if (playerHandlerInstance.IsNull()) {
        Make<PlayerHandler>();
    }
    return playerHandlerInstance;
}

void PlayerHandler::OnConstructed() {
    if (playerHandlerInstance) {
        LogError("You can't create two instances of PlayerHandler!");
        return;
    }
    playerHandlerInstance = this;
    Init();
}

}  // namespace QarnFramework
