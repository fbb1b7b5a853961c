/*
 * Builds the primitives' meshes in two ways. Flat faces come from AddSquare, which gives each face
 * four vertices of its own; round shapes come from Turn, which sweeps an outline about the y axis
 * into rings and joins each ring to the next. Both pass their corners to AddQuad, so the order
 * they give decides which way the triangles face. SizeOf is a separate table that has to agree
 * with the extents built here.
 */
#include "engine/render/shapes.h"

namespace Engine {
namespace {

constexpr int kSectors = 32;
constexpr int kQuarterSteps = 8;

/// A point of the outline that is turned about the y axis: x is its distance from the axis.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

/// The corners run clockwise.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    // The quad is split from a to c, and both triangles keep its direction. Indices have 16 bits,
    // which is ample here: the largest meshes, the sphere and the capsule, have 18 rings of 33
    // vertices, 594 in all.
    for (const int corner : {a, b, c, a, c, d}) {
        mesh.indices.push_back(static_cast<std::uint16_t>(corner));
    }
}

void AddSquare(Mesh& mesh, const Vector3& center, const Vector3& normal, const Vector3& up) {
    // Normal and up must be perpendicular unit vectors, or the square comes out skewed or of the
    // wrong size.
    const Vector3 right = Vector3::Cross(normal, up);
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
    }
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
}

Mesh Square(const Vector3& normal, const Vector3& up) {
    Mesh mesh;
    AddSquare(mesh, {}, normal, up);
    return mesh;
}

Mesh Cube() {
    Mesh mesh;
    for (const Vector3 normal : {Vector3::Left(), Vector3::Right(), Vector3::Back(), Vector3::Forward()}) {
        AddSquare(mesh, normal / 2, normal, Vector3::Up());
    }
    // Up would be parallel to these normals and make their cross product zero, so Forward takes
    // its place.
    for (const Vector3 normal : {Vector3::Up(), Vector3::Down()}) {
        AddSquare(mesh, normal / 2, normal, Vector3::Forward());
    }
    return mesh;
}

/// The outline runs from the bottom to the top.
Mesh Turn(const std::vector<OutlinePoint>& outline) {
    Mesh mesh;
    for (const auto& [position, normal] : outline) {
        const float v = Math::InverseLerp(outline.front().position.y, outline.back().position.y, position.y);
        // The last sector repeats the first position with u = 1 instead of 0; sharing one vertex
        // would squeeze the whole texture backwards into the last strip.
        for (int sector = 0; sector <= kSectors; ++sector) {
            const float u = static_cast<float>(sector) / kSectors;
            const Vector3 outward(-Math::Sin(2 * Math::kPi * u), 0, Math::Cos(2 * Math::kPi * u));
            mesh.vertices.push_back(
                {(outward * position.x).WithY(position.y), (outward * normal.x).WithY(normal.y), {u, v}});
        }
    }
    constexpr int kRing = kSectors + 1;
    for (int ring = 0; ring + 1 < static_cast<int>(outline.size()); ++ring) {
        // Stops before the ring's last vertex, because the index after it already belongs to the
        // next ring.
        for (int corner = ring * kRing; corner < ring * kRing + kSectors; ++corner) {
            AddQuad(mesh, corner, corner + kRing, corner + kRing + 1, corner + 1);
        }
    }
    return mesh;
}

/// Two half spheres whose centres lie `offset` below and above the origin.
Mesh Rounded(float offset) {
    std::vector<OutlinePoint> outline;
    // The equator is added once for each half. At offset 0.5 the two rings lie at y = -0.5 and 0.5
    // and the quads between them form the straight side; at 0 they coincide and those quads have
    // no area.
    for (const int half : {-1, 0}) {
        for (int step = 0; step <= kQuarterSteps; ++step) {
            const float angle = Math::kPi / 2 * (static_cast<float>(half) + static_cast<float>(step) / kQuarterSteps);
            const Vector2 normal(Math::Cos(angle), Math::Sin(angle));
            outline.push_back({normal / 2 + Vector2(0, half < 0 ? -offset : offset), normal});
        }
    }
    return Turn(outline);
}

/// A cylinder whose top has this radius.
Mesh Tapered(float topRadius) {
    const Vector2 bottomRim(0.5f, -0.5f), topRim(topRadius, 0.5f);
    // Perpendicular to the side, given a height of 1: for the cone the side runs along (-0.5, 1)
    // and this is (1, 0.5) before scaling, whose dot product with it is 0.
    const Vector2 side = Vector2(1, bottomRim.x - topRim.x).Normalized();
    // Each rim appears twice with different normals, which keeps the edge between cap and side
    // sharp in the shading.
    return Turn({{{0, -0.5f}, Vector2::Down()},
                 {bottomRim, Vector2::Down()},
                 {bottomRim, side},
                 {topRim, side},
                 {topRim, Vector2::Up()},
                 {{0, 0.5f}, Vector2::Up()}});
}

}  // namespace

Mesh BuildMesh(Shape shape) {
    switch (shape) {
        case Shape::Cube:
            return Cube();
        case Shape::Sphere:
            return Rounded(0);
        case Shape::Capsule:
            return Rounded(0.5f);
        case Shape::Cylinder:
            return Tapered(0.5f);
        case Shape::Cone:
            return Tapered(0);
        case Shape::Plane:
            return Square(Vector3::Up(), Vector3::Forward());
        case Shape::Quad:
            return Square(Vector3::Back(), Vector3::Up());
    }
    return {};
}

Vector3 SizeOf(Shape shape) {
    switch (shape) {
        case Shape::Capsule:
            return {1, 2, 1};
        case Shape::Plane:
            return {1, 0, 1};
        case Shape::Quad:
            return {1, 1, 0};
        default:
            return Vector3::One();
    }
}

}  // namespace Engine
