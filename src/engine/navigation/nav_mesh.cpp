/*
 * Bakes solids into a Detour navigation mesh with Recast, and finds nearest points and paths on
 * it. The constructor hands the solids to a Baker, whose stages each read what the one before left
 * behind, and keeps the result in `search`. That pointer stays null when there are no solids or no
 * ground, and the queries then find nothing. Queries select polygons by area bits, and the points
 * they find are moved onto the solids, because the polygons only approximate them.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/render/shapes.h"

namespace Engine {
namespace {

/// A larger scene gets coarser cells.
constexpr float kMaxCellsAcross = 1024;
// Sizes the arrays for polygons and for corners and is passed to Detour as their limit, so a
// longer way is cut short there.
constexpr int kMaxPathLength = 1024;
/// How far the polygons can lie from the true ground.
constexpr float kHeightError = 0.5f;

// Turns the failure results of Recast and Detour into one exception, so the stages can run in a
// row without passing errors on.
void Require(bool succeeded) {
    if (!succeeded) {
        throw Error("The scene's colliders are too intricate for a navigation mesh.");
    }
}

// Pairs an object with the function that frees it, so that a stage that throws later still
// releases what was allocated before.
template <class T>
auto Own(T* object, void (*release)(T*)) {
    Require(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

/// Turns solids into voxels, the voxels into the ground that a walker fits on, and that into polygons.
class Baker {
public:
    // Needs at least one solid, because the bounds start from the first; the NavMesh constructor
    // sees to that.
    Baker(const std::vector<NavMesh::Solid>& solids, const WalkerMeasures& walker) : solids(solids), walker(walker) {
        bounds = solids.front().volume.WorldBounds();
        for (const NavMesh::Solid& solid : solids) {
            bounds.Encapsulate(solid.volume.WorldBounds());
        }
        // Gives even a perfectly flat scene a box with some height.
        bounds.extents.y += 1;
        const Vector3 size = bounds.Size();
        // Three cells to the walker's radius, unless the scene is too wide: a radius of 0.5 gives
        // cells of about 0.17, but a scene 2048 units across gets cells of 2.
        cellSize = std::max({walker.radius / 3, 0.05f, size.x / kMaxCellsAcross, size.z / kMaxCellsAcross});
        // Recast counts a span's height in steps up to RC_SPAN_MAX_HEIGHT, so a very tall scene
        // needs taller cells.
        cellHeight = Math::Max(0.1f, size.y / RC_SPAN_MAX_HEIGHT);
        // Headroom rounds up and climb rounds down, so that neither lets the walker through where
        // it does not fit: at 0.1 a cell, a height of 1.85 takes 19 cells and a step of 0.45 only
        // 4. The 0.01 lets a quotient that rounding left at 2.999 still count as 3.
        headroom = Math::Max(CeilToInt(walker.height / cellHeight), 3);
        climb = FloorToInt(walker.stepHeight / cellHeight + 0.01f);
    }

    /// False when there is no ground.
    bool Bake(dtNavMesh& mesh) {
        Voxelize();
        FindGround();
        CutIntoSquares();
        TracePolygons();
        // Detour refuses to build data without polygons, so a scene without ground is reported by
        // the return value and not by a throw.
        if (polygons->npolys > 0) {
            Export(mesh);
        }
        return polygons->npolys > 0;
    }

private:
    void Voxelize() {
        const Vector3 min = bounds.Min();
        const Vector3 max = bounds.Max();
        // The extra cell leaves a margin past the far edge: 10 units in cells of 0.25 give 41, not
        // 40.
        const int width = CeilToInt(bounds.Size().x / cellSize) + 1;
        const int depth = CeilToInt(bounds.Size().z / cellSize) + 1;
        Require(rcCreateHeightfield(&context, *voxels, width, depth, &min.x, &max.x, cellSize, cellHeight));
        const Mesh cube = BuildMesh(Shape::Cube);
        const Mesh sphere = BuildMesh(Shape::Sphere);
        for (const NavMesh::Solid& solid : solids) {
            Voxelize(solid, solid.volume.radius > 0 ? sphere : cube);
        }
        // The order matters. The first filter makes low obstacles that can be stepped onto
        // walkable; the next two take the mark away again at ledges and under low ceilings, and so
        // must have the last word.
        rcFilterLowHangingWalkableObstacles(&context, climb, *voxels);
        rcFilterLedgeSpans(&context, headroom, climb, *voxels);
        rcFilterWalkableLowHeightSpans(&context, headroom, *voxels);
    }

    void Voxelize(const NavMesh::Solid& solid, const Mesh& unitShape) {
        const Volume& volume = solid.volume;
        auto corner = [&](std::size_t index) {
            // One formula serves boxes and rounded shapes: each vertex is pushed out to a corner
            // of the box, then further by the radius. With half extents (0, 1, 0) and radius 0.5,
            // the vertex (0, 0.5, 0) lands at (0, 1.5, 0), the top of a capsule.
            Vector3 unit = unitShape.vertices[unitShape.indices[index]].position;
            Vector3 side(Math::Sign(unit.x), Math::Sign(unit.y), Math::Sign(unit.z));
            return volume.center +
                   volume.rotation * (Vector3::Scale(side, volume.halfExtents) + unit * (2 * volume.radius));
        };
        for (std::size_t i = 0; i < unitShape.indices.size(); i += 3) {
            const Vector3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
            const Vector3 normal = Vector3::Cross(b - a, c - a);
            const bool walkable =
                solid.area && normal.y > 0 && Vector3::Angle(normal, Vector3::Up()) <= walker.slopeLimit;
            // Shifted by one because Recast keeps 0 for ground that cannot be walked on: area 0 is
            // stored as 1. Surfaces too steep, facing down or without an area are still drawn, so
            // they stand in the way.
            const auto area = static_cast<unsigned char>(walkable ? *solid.area + 1 : RC_NULL_AREA);
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *voxels));
        }
    }

    void FindGround() {
        Require(rcBuildCompactHeightfield(&context, headroom, climb, *voxels, *ground));
        // Comes before the erosion, which then keeps the walker's distance from the removed ground
        // as well.
        for (const NavMesh::Solid& solid : solids) {
            RemoveGroundInside(solid.volume);
        }
        // Pulls the ground back from walls and rims by the walker's radius, so that its centre can
        // go anywhere on the polygons. The 0.01 keeps a quotient of 3.001 from becoming 4 cells.
        Require(
            rcErodeWalkableArea(&context, Math::Clamp(CeilToInt(walker.radius / cellSize - 0.01f), 0, 100), *ground));
    }

    /// Only surfaces become voxels, so the floor inside a large block would count as a room.
    void RemoveGroundInside(const Volume& volume) {
        const Bounds within = volume.WorldBounds();
        const Vector3 first = (within.Min() - bounds.Min()) / cellSize;
        const Vector3 last = (within.Max() - bounds.Min()) / cellSize;
        // The range is clamped to the grid, as a solid's box may end on its very edge.
        for (int z = Math::Max(ToInt(first.z), 0); z <= Math::Min(ToInt(last.z), ground->height - 1); ++z) {
            for (int x = Math::Max(ToInt(first.x), 0); x <= Math::Min(ToInt(last.x), ground->width - 1); ++x) {
                const rcCompactCell& cell = ground->cells[x + z * ground->width];
                for (int i = cell.index; i < cell.index + cell.count; ++i) {
                    // Tested half the headroom above the floor, since a point on the floor itself
                    // would touch the solid that carries it. The cheap box test goes first.
                    const Vector3 waist = CellCenter(x, ground->spans[i].y + headroom / 2, z);
                    if (within.Contains(waist) && MeasureGap(Volume::Sphere(waist, 0), volume).distance < 0) {
                        ground->areas[i] = RC_NULL_AREA;
                    }
                }
            }
        }
    }

    // The middle of the cell across, but its lower face in height, as y counts whole steps from
    // the bottom of the bounds.
    Vector3 CellCenter(int x, int y, int z) const {
        Vector3 cell(static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f);
        return bounds.Min() + Vector3::Scale(cell, {cellSize, cellHeight, cellSize});
    }

    /// The search measures between the middles of edges, and takes long ways round where polygons are large. Polygons
    /// never span two areas, so a chequerboard of twin areas keeps them small.
    void CutIntoSquares() {
        constexpr int kSquareCells = 16;
        for (int index = 0; index < ground->width * ground->height; ++index) {
            const rcCompactCell& cell = ground->cells[index];
            // Squares alternate along both axes: the cell at x 20, z 5 lies in square (1, 0),
            // whose sum is odd, so it is a twin.
            const bool isTwin = (index % ground->width / kSquareCells + index / ground->width / kSquareCells) % 2 == 1;
            for (int i = cell.index; isTwin && i < cell.index + cell.count; ++i) {
                // Area 2, stored as 3, becomes 19 in a twin square. Unwalkable cells must stay at
                // RC_NULL_AREA, or they would turn into ground.
                ground->areas[i] += ground->areas[i] == RC_NULL_AREA ? 0 : NavMesh::kAreaCount;
            }
        }
    }

    void TracePolygons() {
        auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
        // The regions grow out of the distance field, so it has to exist before them.
        Require(rcBuildDistanceField(&context, *ground));
        Require(rcBuildRegions(&context, *ground, /*borderSize=*/0, /*minRegionArea=*/8, /*mergeRegionArea=*/400));
        Require(rcBuildContours(&context, *ground, /*maxError=*/1.0f, /*maxEdgeLen=*/0, *contours));
        Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
        // Adds sampled heights to the polygons, which by themselves follow only the outline of the
        // ground.
        Require(rcBuildPolyMeshDetail(&context, *polygons, *ground, /*sampleDist=*/6 * cellSize,
                                      /*sampleMaxError=*/cellHeight, *heights));
    }

    void Export(dtNavMesh& mesh) {
        for (int i = 0; i < polygons->npolys; ++i) {
            // Undoes both shifts, so that twins share a bit: 3 and 19 both give (n - 1) % 16 = 2
            // and the flag 4. The 16 areas just fill the 16 bits of a flag.
            polygons->flags[i] = static_cast<unsigned short>(1 << (polygons->areas[i] - 1) % NavMesh::kAreaCount);
        }
        dtNavMeshCreateParams params{};
        params.verts = polygons->verts;
        params.vertCount = polygons->nverts;
        params.polys = polygons->polys;
        params.polyAreas = polygons->areas;
        params.polyFlags = polygons->flags;
        params.polyCount = polygons->npolys;
        params.nvp = polygons->nvp;
        params.detailMeshes = heights->meshes;
        params.detailVerts = heights->verts;
        params.detailVertsCount = heights->nverts;
        params.detailTris = heights->tris;
        params.detailTriCount = heights->ntris;
        // Detour takes these in world units, unlike `headroom` and `climb`, which count cells.
        params.walkableHeight = walker.height;
        params.walkableRadius = walker.radius;
        params.walkableClimb = walker.stepHeight;
        params.cs = cellSize;
        params.ch = cellHeight;
        params.buildBvTree = true;
        std::ranges::copy(polygons->bmin, params.bmin);
        std::ranges::copy(polygons->bmax, params.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // DT_TILE_FREE_DATA hands the data over to the mesh, which frees it.
        Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
    }

    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    // Only a reference, so the vector must outlive the Baker.
    const std::vector<NavMesh::Solid>& solids;
    WalkerMeasures walker;
    Bounds bounds;
    float cellSize;
    float cellHeight;
    // In cells.
    int headroom;
    int climb;

    rcContext context{false};
    Owned<rcHeightfield> voxels = Own(rcAllocHeightfield(), rcFreeHeightField);
    Owned<rcCompactHeightfield> ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcPolyMesh> polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Owned<rcPolyMeshDetail> heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
};

// A polygon passes when its area's bit is in the mask: mask 5 admits areas 0 and 2, mask 0 none.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

}  // namespace

// The query keeps a pointer to the mesh beside it, so the two must stay at one address; the
// constructor moves only the pointer that owns them.
struct NavMesh::Search {
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    std::optional<Spot> Nearest(Vector3 position, Vector3 halfExtents, const dtQueryFilter& filter) const {
        Spot spot;
        // Detour leaves the polygon at 0 when the box holds none, which is the test that follows.
        query.findNearestPoly(&position.x, &halfExtents.x, &filter, &spot.polygon, &spot.point.x);
        return spot.polygon ? std::optional(spot) : std::nullopt;
    }

    /// Looks close by first, which is quick and mostly enough.
    std::optional<Spot> NearestAnywhere(Vector3 position, const dtQueryFilter& filter) const {
        std::optional<Spot> close = Nearest(position, Vector3::One(), filter);
        return close ? close : Nearest(position, Vector3::One() * kEverywhere, filter);
    }

    /// Whether the ground leads straight from one point to the other.
    bool IsClear(Vector3 from, Vector3 to, const dtQueryFilter& filter) const {
        // Corners lie on the rim of the mesh, where a ray could stop before it has begun.
        const Vector3 inset = (to - from).Normalized() * 0.01f;
        std::optional<Spot> start = Nearest(from + inset, Vector3::One(), filter);
        if (!start) {
            return false;
        }
        to -= inset;
        std::array<dtPolyRef, kMaxPathLength> crossed;
        int count = 0;
        // Detour sets this below 1, as the share of the way covered, when the ray meets an edge it
        // cannot cross, and to a huge value when it arrives.
        float reached = 0;
        Vector3 normal, end;
        query.raycast(start->polygon, &start->point.x, &to.x, &filter, &reached, &normal.x, crossed.data(), &count,
                      kMaxPathLength);
        // The ray ignores heights, so it may have ended on another storey.
        return reached >= 1 && count > 0 &&
               dtStatusSucceed(query.closestPointOnPoly(crossed[count - 1], &to.x, &end.x, nullptr)) &&
               Vector3::Distance(end, to) < kHeightError;
    }

    static constexpr float kEverywhere = 1e6f;

    dtNavMesh mesh;
    dtNavMeshQuery query;
};

NavMesh::NavMesh(std::vector<Solid> solids, const WalkerMeasures& walker) : solids(std::move(solids)) {
    // The parameter hides the member of the same name and is empty after the move, hence `this->`.
    for (const Solid& solid : this->solids) {
        solidBounds.push_back(solid.volume.WorldBounds());
    }
    auto baked = std::make_unique<Search>();
    if (!this->solids.empty() && Baker(this->solids, walker).Bake(baked->mesh)) {
        Require(dtStatusSucceed(baked->query.init(&baked->mesh, /*maxNodes=*/8192)));
        search = std::move(baked);
    }
}

// Defined here because deleting `search` needs the full definition of Search.
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::Nearest(Vector3 position, Vector3 halfExtents, int areaMask) const {
    // The box grows by the height error, so ground at its edge is found even if its polygon lies a
    // little off; the cap keeps endless extents finite.
    halfExtents = Vector3::Min(halfExtents + Vector3::Up() * kHeightError, Vector3::One() * Search::kEverywhere);
    auto spot = search ? search->Nearest(position, halfExtents, FilterFor(areaMask)) : std::nullopt;
    return spot ? std::optional(OntoSolid(spot->point)) : std::nullopt;
}

// Sweeps a point down from 0.5 above to 0.5 below and takes the highest hit: from y 2.3 it goes
// from 2.8 to 1.8, and of tops at 2.0 and 2.1 it picks 2.1. Without a hit the height stays.
Vector3 NavMesh::OntoSolid(Vector3 point) const {
    const Bounds column(point, {0, 2 * kHeightError, 0});
    const Volume probe = Volume::Sphere(column.Max(), 0);
    std::optional<float> top;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        if (!solidBounds[i].Intersects(column)) {
            continue;
        }
        if (auto hit = Sweep(probe, Vector3::Down(), 2 * kHeightError, solids[i].volume, StartInside::Miss)) {
            top = Math::Max(top.value_or(hit->point.y), hit->point.y);
        }
    }
    return point.WithY(top.value_or(point.y));
}

List<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to, int areaMask) const {
    const dtQueryFilter filter = FilterFor(areaMask);
    auto start = search ? search->NearestAnywhere(from, filter) : std::nullopt;
    auto end = search ? search->NearestAnywhere(to, filter) : std::nullopt;
    if (!start || !end) {
        return {};
    }
    std::array<dtPolyRef, kMaxPathLength> polygons;
    int polygonCount = 0;
    // When the end cannot be reached, Detour returns the chain to the polygon it found nearest to
    // it, so the path leads as close as it can.
    search->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter, polygons.data(),
                           &polygonCount, kMaxPathLength);
    std::array<float, 3 * kMaxPathLength> corners;
    int cornerCount = 0;
    search->query.findStraightPath(&start->point.x, &end->point.x, polygons.data(), polygonCount, corners.data(),
                                   nullptr, nullptr, &cornerCount, kMaxPathLength);
    auto corner = [&](int i) { return Vector3(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]); };

    // The chain of polygons has corners of its own, in open ground too. Those are cut off.
    List<Vector3> path;
    // Corner 0 is the start and is left out. A corner is kept only if the one after it cannot be
    // seen from the last kept: if 0 sees 2 but not 3, corner 1 goes and 2 stays. The last is
    // always added.
    for (int kept = 0, i = 1; i < cornerCount; ++i) {
        if (i + 1 == cornerCount || !search->IsClear(corner(kept), corner(i + 1), filter)) {
            path.Add(OntoSolid(corner(i)));
            kept = i;
        }
    }
    return path;
}

}  // namespace Engine
