#include "framework/game/scenes/spawn_point.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/raycast_helper.h"

namespace QarnFramework {

QARN_CLASS(SpawnPoint, SceneID) {
    QARN_STORED(onGround, distance, layerMask, offset, useYRotation, useScale);
}

namespace {

/// Objects that outlive scene loads belong to no loaded scene, and every other object to the active one.
bool InActiveScene(const Ref<SpawnPoint>& point) {
    return !point->GetTransform()->Root()->Object()->IsKeptAcrossLoads();
}

List<Ref<SpawnPoint>> Grounded(List<Ref<SpawnPoint>> points) {
    for (auto point : points) {
        if (!point->IsOnGround()) {
            point->SetOnGround();
        }
    }
    return points;
}

}  // namespace

Ref<SpawnPoint> SpawnPoint::GetSpawnPoint(int spawnID) {
    const auto all = Scenes::FindComponents<SpawnPoint>().Filter(
        [spawnID](const Ref<SpawnPoint>& point) { return point->sceneID == spawnID; });
    auto kept = Grounded(all.Filter(InActiveScene));
    if (kept.IsEmpty()) {
        kept = Grounded(all);
    }
    if (kept.IsEmpty()) {
        return nullptr;
    }
    return kept[EngineWrapper::Range(0, kept.Count())];
}

void SpawnPoint::SetOnGround() {
    if (onGround) {
        auto transform = GetTransform();
        RaycastOutput hit;
        if (RaycastHelper::Raycast(transform->Position(), Vector3::Down(), hit, distance, layerMask)) {
            transform->SetPosition(hit.point + offset);
        }
    }
    isOnGround = true;
}

// A spawn can come first, on the frame that its scene loaded.
void SpawnPoint::OnFirstFrame() {
    if (!isOnGround) {
        SetOnGround();
    }
}

}  // namespace QarnFramework
