#include "framework/game/scenes/scene_id.h"

namespace QarnFramework {

QARN_CLASS(SceneID, Component) {
    QARN_STORED(useSceneID, sceneID);
}

}  // namespace QarnFramework
