/*
 * Adds a test of whether a game is running to the checks of GameState. Both parts must hold, and
 * the running test comes first in Check and in Failure.
 */
#include "framework/game/state/game_running_state.h"

#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/game_state.h"

namespace QarnFramework {

QARN_CLASS(GameRunningState, GameState) {
    QARN_STORED(gameRunning);
    QARN_MEANS(gameRunning, "Whether a game must be running (not the main menu), must not, or either.");
}

bool GameRunningState::Check() {
    return RunningMatches() && GameState::Check();
}

std::string GameRunningState::Failure() {
    if (!RunningMatches()) {
        return gameRunning == Consider::Yes ? "gameRunning is Yes, and no game runs"
                                            : "gameRunning is No, and a game runs";
    }
    return GameState::Failure();
}

bool GameRunningState::RunningMatches() {
    // Ignore passes without asking the game handler. With no game running, Yes compares true with
    // false and fails, while No passes.
    return gameRunning == Consider::Ignore || (gameRunning == Consider::Yes) == Qarn::Game()->Running();
}

}  // namespace QarnFramework
