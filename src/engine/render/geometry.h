#pragma once

namespace Engine {

/// How many joints of a skin a device moves a geometry by.
inline constexpr int kMaxSkinJoints = 256;

/// A corner of a mesh from a model file. Joints are the indices of a skin's joints, as numbers.
struct GeometryVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    /// w is 1 or -1 and says on which side of the normal and tangent the bitangent lies.
    Vector4 tangent;
    Color color = Color::White();
    Vector4 joints;
    Vector4 weights;
    /// The second set of texture coordinates, which a material's texture may read instead.
    Vector2 uv2;
};

/// Triangles that a device keeps a copy of, as it keeps a texture's pixels. The corners run clockwise when seen from
/// outside.
class Geometry : public Managed {
    QARN_DECLARE(Geometry);

public:
    Geometry() = default;
    Geometry(std::vector<GeometryVertex> vertices, std::vector<std::uint32_t> indices);
    ~Geometry() override;

    const std::vector<GeometryVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& LocalBounds() const { return bounds; }
    /// Never given to two geometries, so a device can keep its copy under it.
    std::uint64_t Serial() const { return serial; }

private:
    std::vector<GeometryVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::uint64_t serial = 0;
};

}  // namespace Engine
