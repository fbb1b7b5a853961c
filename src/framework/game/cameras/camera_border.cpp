#include "framework/game/cameras/camera_border.h"

namespace QarnFramework {

QARN_CLASS(CameraBorder, Component) {
    QARN_STORED(useBorderHeight, setRotation, rotation, blockRotationInput, blockPanning, blockZooming, setPadding,
                positionPadding);
    QARN_HOLDS(collider, collider2D);
}

}  // namespace QarnFramework
