/*
 * Returns the outcome of Unbuilt::Result for the return type that GameRunningState declares for
 * its check.
 */
#include "framework/game/state/game_running_state.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameRunningState::Check() -> decltype(std::declval<QarnFramework::GameRunningState&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameRunningState&>().Check())>(
        "GameRunningState.Check");
}
