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

    /// One of the points with that ID at random, those of the active scene first. The trace of events tells of an ID
    /// that no point has.
    static Ref<SpawnPoint> GetSpawnPoint(int spawnID);
    /// "its spawn points: 0 "Start", 1 "From the shed"", each point's ID and its object's name, or "it has none".
    static std::string Listing(const List<std::pair<int, std::string>>& points);
    void SetOnGround();
    bool IsOnGround() const { return isOnGround; }

    void OnFirstFrame() override;

private:
    bool isOnGround = false;
};

}  // namespace QarnFramework
