#include "framework/events/movers/actor_event_mover.h"

namespace QarnFramework {

QARN_CLASS(ActorEventMover, TimedMover) {}

}  // namespace QarnFramework
