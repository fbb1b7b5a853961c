#include "framework/events/movers/timed_mover.h"

namespace QarnFramework {

QARN_CLASS(TimedMover, Component) {}

}  // namespace QarnFramework
