#include "framework/game/scenes/spawn_point.h"

namespace QarnFramework {

QARN_CLASS(SpawnPoint, SceneID) {
    QARN_STORED(onGround, distance, layerMask, offset, useYRotation, useScale);
}

}  // namespace QarnFramework
