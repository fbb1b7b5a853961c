#include "framework/game/scenes/scene_target.h"

namespace QarnFramework {

QARN_CLASS(SceneTarget, BaseData) {
    QARN_STORED_WITH(spawnID, Plain);
    QARN_STORED_WITH(variableKey, Variable);
    QARN_STORED(isVar, sceneName, loadSceneMode, loadAsync, type, position, yRot);
}

}  // namespace QarnFramework
