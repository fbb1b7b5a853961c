#include "framework/game/state/game_running_state.h"

#include "framework/values/requirements/game_state.h"

namespace QarnFramework {

QARN_CLASS(GameRunningState, GameState) {
    QARN_STORED(gameRunning);
}

}  // namespace QarnFramework
