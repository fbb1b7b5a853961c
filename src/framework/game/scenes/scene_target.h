#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/game/scenes/scenes_enums.h"

namespace QarnFramework {

/// A scene, how to load it, and where in it to put the player.
class SceneTarget : public BaseData, public virtual ISaveData {
    QARN_DECLARE(SceneTarget);

public:
    bool isVar = false;  ///< `sceneName` is the key of a game variable that holds the name.
    std::string sceneName;
    SceneLoadMode loadSceneMode = SceneLoadMode::Single;
    bool loadAsync = false;
    SceneTargetType type = SceneTargetType::SpawnID;
    Vector3 position;
    float yRot = 0;
    int spawnID = 0;  ///< Negative to place nobody.
    std::string variableKey;

    SceneTarget() = default;
    SceneTarget(const std::string& sceneName, int spawnID) : sceneName(sceneName), spawnID(spawnID) {}

    bool Exists();
    std::string GetSceneName();
    bool IsLoaded();
    /// True when the scene is added to those that are loaded.
    bool LoadScene();
    void SpawnPlayer();
    void Spawn(Ref<WorldObject> object);
    Ref<SceneTarget> GetCopy();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
