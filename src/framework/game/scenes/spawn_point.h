#pragma once

#include "framework/game/scenes/scene_id.h"

namespace QarnFramework {

/// A place where the player can arrive; its scene ID is the spawn ID.
class SpawnPoint : public SceneID {
    QARN_DECLARE(SpawnPoint);

public:
    bool onGround = true;
    float distance = 100;
    LayerMask layerMask = -1;
    Vector3 offset;
    bool useYRotation = true;
    bool useScale = false;

    /// One of the points with that ID at random, those of the active scene first.
    static Ref<SpawnPoint> GetSpawnPoint(int spawnID);
    void SetOnGround();
    bool IsOnGround() const { return isOnGround; }

    void OnFirstFrame() override;

private:
    bool isOnGround = false;
};

}  // namespace QarnFramework
