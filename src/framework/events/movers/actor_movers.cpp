#include "framework/events/movers/actor_movers.h"

namespace QarnFramework {

QARN_CLASS(ActorEventRotator, TimedMover) {}

QARN_CLASS(ActorEventScaler, TimedMover) {}

QARN_CLASS(ActorEventRigidbody, Component) {}

}  // namespace QarnFramework
