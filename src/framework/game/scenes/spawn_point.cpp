/*
 * Finds the place in the loaded scenes where an arriving player is put. GetSpawnPoint filters the
 * points by ID, prefers those that are not kept across loads, has the candidates lowered onto the
 * ground and draws one of them. A lookup and a point's first frame can come in either order, so
 * both check the isOnGround flag and whichever comes first does the lowering.
 */
#include "framework/game/scenes/spawn_point.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/play_trace.h"

namespace QarnFramework {

QARN_CLASS(SpawnPoint, SceneID) {
    QARN_STORED(onGround, distance, layerMask, offset, useYRotation, useScale);
    QARN_MEANS(onGround, "Moves the point down onto the ground below it before anyone is placed there.");
    QARN_MEANS(distance, "How far below the point `onGround` looks for the ground.");
    QARN_MEANS(layerMask, "The layers that count as ground for `onGround`.");
    QARN_MEANS(offset, "Added to the ground's point that `onGround` finds.");
    QARN_MEANS(useYRotation, "Turns the arriving player the way the point faces.");
    QARN_MEANS(useScale, "Gives the arriving player the point's scale.");
}

namespace {

/// Objects that outlive scene loads belong to no loaded scene, and every other object to the active one.
bool InActiveScene(const Ref<SpawnPoint>& point) {
    return !point->GetTransform()->Root()->Object()->IsKeptAcrossLoads();
}

// Moves the scene's own points, not copies of them. The flag check matters because a second ray
// would start from the lowered point and add the offset again: with an offset of (2, 0, 0), each
// further hit would push the point another 2 along x.
List<Ref<SpawnPoint>> Grounded(List<Ref<SpawnPoint>> points) {
    for (auto point : points) {
        if (!point->IsOnGround()) {
            point->SetOnGround();
        }
    }
    return points;
}

/// The spawn points of the loaded scenes, as a trace line lists them.
std::string ListingOfLoaded() {
    List<std::pair<int, std::string>> points;
    for (const auto& point : Scenes::FindComponents<SpawnPoint>()) {
        points.Add({point->sceneID, point->Object()->Name()});
    }
    return SpawnPoint::Listing(points);
}

}  // namespace

Ref<SpawnPoint> SpawnPoint::GetSpawnPoint(int spawnID) {
    const auto all = Scenes::FindComponents<SpawnPoint>().Filter(
        [spawnID](const Ref<SpawnPoint>& point) { return point->sceneID == spawnID; });
    auto kept = Grounded(all.Filter(InActiveScene));
    // No point of the active scene matched, so what is left in `all` can only be points on objects
    // kept across loads.
    if (kept.IsEmpty()) {
        kept = Grounded(all);
    }
    if (kept.IsEmpty()) {
        if (PlayTrace::Events()) {
            PlayTrace::Write("scene \"" + Scenes::Active().name + "\": nobody is placed at spawn point " +
                             ToString(spawnID) + ", since no spawn point of the loaded scenes has that ID (" +
                             ListingOfLoaded() + ")");
        }
        return nullptr;
    }
    // At least one point is left here, as the empty case has returned, so the draw always has
    // something to pick.
    return kept[EngineWrapper::Range(0, kept.Count())];
}

std::string SpawnPoint::Listing(const List<std::pair<int, std::string>>& points) {
    if (points.IsEmpty()) {
        return "it has none";
    }
    List<std::string> named;
    for (const auto& [id, name] : points) {
        named.Add(ToString(id) + " \"" + name + "\"");
    }
    return "its spawn points: " + Text::Join(named, ", ");
}

void SpawnPoint::SetOnGround() {
    if (onGround) {
        auto transform = GetTransform();
        RaycastOutput hit;
        // The ray starts at the point and goes down, so ground above it is not found. With a
        // distance of 100, a point 130 above the ground hits nothing and stays where it was
        // placed, without the offset.
        if (RaycastHelper::Raycast(transform->Position(), Vector3::Down(), hit, distance, layerMask)) {
            transform->SetPosition(hit.point + offset);
        }
    }
    // Also set when `onGround` is off or the ray hit nothing: the flag says that the point has
    // been dealt with, not that it touches the ground.
    isOnGround = true;
}

// A spawn can come first, on the frame that its scene loaded.
void SpawnPoint::OnFirstFrame() {
    if (!isOnGround) {
        SetOnGround();
    }
}

}  // namespace QarnFramework
