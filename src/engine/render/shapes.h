#pragma once

namespace Engine {

/// The primitives. Each is centred on the origin and fills a unit box; a capsule is two units high, a plane lies flat
/// and faces up, a quad stands and faces -z.
enum class Shape : int { Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad };
inline constexpr int kShapeCount = EnumCount<Shape>();

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// Triangles whose corners run clockwise when seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

Mesh BuildMesh(Shape shape);
Vector3 SizeOf(Shape shape);

}  // namespace Engine
