#include "framework/game/scenes/scene_data.h"

namespace QarnFramework {

QARN_CLASS(SceneData, Managed) {
    QARN_HOLDS(position, drops, spawnerData);
}

}  // namespace QarnFramework
