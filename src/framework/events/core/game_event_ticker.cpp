#include "framework/events/core/game_event_ticker.h"

namespace QarnFramework {

QARN_CLASS(RunningEvent, Managed) {
    QARN_HOLDS(ticker, gameEvent, starter, finishedCallback);
}

QARN_CLASS(GameEventTicker, Component) {
    QARN_HOLDS(runningEvents, adoptedEvents);
}

}  // namespace QarnFramework
