#include "framework/game/scenes/scene_connection_settings.h"

namespace QarnFramework {

QARN_CLASS(SceneConnectionSceneChanger, BaseData) {
    QARN_STORED(position, target, variableCondition, questCondition);
}

QARN_CLASS(SceneConnection, BaseData) {
    QARN_STORED(sceneName, sceneChanger);
}

QARN_CLASS(SceneConnectionSettings, BaseSettings) {
    QARN_STORED(connectionSearch, connections, scannedConnections);
}

}  // namespace QarnFramework
