/*
 * Passes the game's delta time to `Move` on frames without a pause, and keeps the clock that a
 * mover restarts at its start and advances inside `Move`.
 */
#include "framework/events/movers/timed_mover.h"

#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(TimedMover, Component) {}

void TimedMover::OnFrame() {
    auto game = Qarn::Game();
    if (!game->Paused()) {
        Move(game->DeltaTime());
    }
}

void TimedMover::StartClock(float duration) {
    time = 0;
    time2 = duration;
}

bool TimedMover::AdvanceClock(float delta) {
    time += delta;
    // A duration of 0 is over on the first call.
    return time >= time2;
}

}  // namespace QarnFramework
