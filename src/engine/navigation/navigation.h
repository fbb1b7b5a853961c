#pragma once

#include "engine/navigation/fwd.h"

/// The navigation mesh. It is baked when first needed after a scene load, from the solid colliders that stand still.
namespace Engine::Navigation {

inline constexpr int kAllAreas = -1;

/// The nearest point of the mesh within `maxDistance`, in the areas whose bits are set.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, int areaMask = kAllAreas);

const NavMesh& CurrentMesh();
/// Drops the mesh, so that the next use bakes a new one.
void Reset();

}  // namespace Engine::Navigation
