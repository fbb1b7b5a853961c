#include "framework/game/interactions/raycast_use_settings.h"

namespace QarnFramework {

QARN_CLASS(RaycastUseSettings, BaseData) {
    QARN_STORED(distance, layerMask, rayOrigin, useMousePosition, originOffset, ignoreUser, rayDirection);
}

}  // namespace QarnFramework
