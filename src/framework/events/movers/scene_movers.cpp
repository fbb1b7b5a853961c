#include "framework/events/movers/scene_movers.h"

namespace QarnFramework {

QARN_CLASS(CameraEventMover, TimedMover) {}

QARN_CLASS(CenterEventMover, TimedMover) {}

QARN_CLASS(ShakeEventMover, TimedMover) {}

}  // namespace QarnFramework
