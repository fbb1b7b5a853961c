#include "framework/events/core/move_event.h"

namespace QarnFramework {

QARN_CLASS(MoveEvent, BaseEvent) {
    QARN_HOLDS(movingObject);
}

}  // namespace QarnFramework
