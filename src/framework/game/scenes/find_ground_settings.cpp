#include "framework/game/scenes/find_ground_settings.h"

namespace QarnFramework {

QARN_CLASS(FindGroundSettings, BaseData) {
    QARN_STORED(type, rayDistance, rayLayerMask, rayChildName, rayOffset, rayOffsetLocalSpace, rayDirection,
                rayDirectionLocalSpace);
}

QARN_CLASS(PlaceOnGround, Component) {
    QARN_STORED(distance, layerMask, offset);
}

}  // namespace QarnFramework
