#pragma once

#include "engine/navigation/nav_mesh_settings.h"
#include "engine/physics/volume.h"

namespace Engine {

/// The ground that a walker can reach, as convex polygons.
class NavMesh {
public:
    static constexpr int kAreaCount = 16;

    struct Solid {
        Volume volume;
        /// None for what is only in the way.
        std::optional<int> area;
    };

    /// Throws when the solids make too intricate a mesh.
    NavMesh(std::vector<Solid> solids, const WalkerMeasures& walker);
    ~NavMesh();

    /// The nearest point of the polygons that reach into the box around `position`.
    std::optional<Vector3> Nearest(Vector3 position, Vector3 halfExtents, int areaMask) const;
    /// The corners after `from` on the way to `to`, or as near to it as one can get.
    List<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask) const;

private:
    struct Search;

    /// The polygons only come near the ground; this is the ground itself.
    Vector3 OntoSolid(Vector3 point) const;

    std::vector<Solid> solids;
    std::vector<Bounds> solidBounds;
    std::unique_ptr<Search> search;
};

}  // namespace Engine
