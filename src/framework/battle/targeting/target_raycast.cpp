#include "framework/battle/targeting/target_raycast.h"

namespace QarnFramework {

QARN_CLASS(TargetRaycast, BaseData) {
    QARN_STORED(active, distance, layerMask, ignoreUser, clampToUseRange, rayOrigin, pathToChild, offset, rayDirection,
                blockPlayerControl, blockCameraControl, rotateToRaycast, autoTarget, pathToTarget, targetOffset,
                useMousePosition, mouseOnlyPlayer, screenOffset, mouseTouch, cursorChange, useRayCursor, rayCursorModel,
                rayCursorOffset, useInputKeys, inputCursorSpeed, cursorInput, useUserHighlight, userHighlight);
}

}  // namespace QarnFramework
