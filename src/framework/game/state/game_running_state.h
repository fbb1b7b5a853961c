#pragma once

#include "framework/core/enums.h"
#include "framework/values/requirements/game_state.h"

namespace QarnFramework {

/// A game state condition that also asks whether a game is running at all.
class GameRunningState : public GameState {
    QARN_DECLARE(GameRunningState);

public:
    Consider gameRunning = Consider::Yes;

    using GameState::GameState;

    bool Check() override;
    std::string Failure() override;

private:
    /// Whether a game runs or not, as `gameRunning` asks.
    bool RunningMatches();
};

}  // namespace QarnFramework
