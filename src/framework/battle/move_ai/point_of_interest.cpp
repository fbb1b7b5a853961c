#include "framework/battle/move_ai/point_of_interest.h"

namespace QarnFramework {

QARN_CLASS(PointOfInterestSettings, BaseData) {
    QARN_STORED(detectionTag, gameEvent, waitForEvent, visitOnce, revisitAfter, stopRange, ownMoveSpeed, moveSpeed);
}

QARN_CLASS(PointOfInterest, Component) {
    QARN_STORED(settings, serialize_settings);
}

}  // namespace QarnFramework
