/*
 * Keeps the one walking mesh that all callers share and bakes it on first use from the physics
 * scenery and the scene's settings. Queries go through CurrentMesh, so the first one after Reset
 * pays for the bake, and a reference taken from it must not be used after Reset.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider_base.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/scenes.h"

namespace Engine::Navigation {
namespace {

std::optional<NavMesh> mesh;

std::vector<NavMesh::Solid> GatherSolids() {
    std::vector<NavMesh::Solid> solids;
    for (const auto& [collider, volume] : PhysicsSpace::Of3D().Scenery()) {
        auto marker = collider->GetComponentInParent<NavMeshArea>();
        // An agent's own colliders would otherwise be baked in as scenery at the spot where it
        // happens to stand.
        if (collider->GetComponentInParent<NavMeshAgent>() || (marker && marker->ignore)) {
            continue;
        }
        const int area = marker ? Math::Clamp(marker->area, 0, NavMesh::kAreaCount - 1) : 0;
        // A solid without an area is an obstacle, which differs from an ignored one, as that never
        // gets into the list.
        solids.push_back({volume, !marker || marker->walkable ? std::optional(area) : std::nullopt});
    }
    return solids;
}

WalkerMeasures SceneWalker() {
    auto settings = Scenes::FindComponent<NavMeshSettings>();
    return settings ? WalkerMeasures{settings->agentRadius, settings->agentHeight, settings->slopeLimit,
                                     settings->stepHeight}
                    : WalkerMeasures{};
}

}  // namespace

const NavMesh& CurrentMesh() {
    // A bake that fails leaves an empty mesh, so that it is reported once.
    if (!mesh && !Guarded(nullptr, [] { mesh.emplace(GatherSolids(), SceneWalker()); })) {
        mesh.emplace(std::vector<NavMesh::Solid>(), WalkerMeasures());
    }
    return *mesh;
}

std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    std::optional<Vector3> nearest = CurrentMesh().Nearest(position, Vector3::One() * maxDistance, areaMask);
    // The search is given a reach per axis, so a point off by (2, 0, 2) can fit a reach of 2
    // though it lies 2.83 away; the small extra allows for rounding.
    return nearest && Vector3::Distance(*nearest, position) <= maxDistance + 1e-3f ? nearest : std::nullopt;
}

void Reset() {
    mesh.reset();
}

}  // namespace Engine::Navigation
