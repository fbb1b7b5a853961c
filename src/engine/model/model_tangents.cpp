/*
 * Builds one tangent per vertex in two passes. The first walks the triangles and sums, at each
 * corner, the directions in which u and v grow; the second flattens the u sum into the plane of
 * the normal and reduces the v sum to a sign. Positions, normals and uvs share their vertex
 * numbers, so each needs an entry for every index used.
 */
#include "engine/model/model_tangents.h"

namespace Engine {
namespace {

/// The angle of a triangle at a corner, in radians; 0 where an edge has no length.
float CornerAngle(Vector3 corner, Vector3 next, Vector3 previous) {
    const Vector3 a = (next - corner).Normalized(), b = (previous - corner).Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return 0;
    }
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(Math::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

/// Any direction at right angles to the normal.
Vector3 AcrossNormal(Vector3 normal) {
    // An axis nearly parallel to the normal would leave a cross product close to zero, so a normal
    // such as (1, 0, 0) is crossed with Up instead.
    const Vector3 other = std::abs(normal.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    const Vector3 across = Vector3::Cross(other, normal).Normalized();
    return across == Vector3::Zero() ? Vector3::Right() : across;
}

}  // namespace

std::vector<Vector4> MakeTangents(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                                  const std::vector<Vector2>& uvs, const std::vector<std::uint32_t>& indices) {
    const std::size_t count = positions.size();
    std::vector<Vector3> across(count), upward(count);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t corners[3] = {indices[i], indices[i + 1], indices[i + 2]};
        const Vector3 edge1 = positions[corners[1]] - positions[corners[0]];
        const Vector3 edge2 = positions[corners[2]] - positions[corners[0]];
        const Vector2 step1 = uvs[corners[1]] - uvs[corners[0]];
        const Vector2 step2 = uvs[corners[2]] - uvs[corners[0]];
        // With uvs (0, 0), (1, 0) and (0, 1) this is 1 * 1 - 0 * 0 = 1, and alongU comes out as
        // edge1, alongV as edge2.
        const float determinant = step1.x * step2.y - step2.x * step1.y;
        if (determinant == 0 || !std::isfinite(determinant)) {
            continue;  // The texture does not stretch over the triangle.
        }
        // The triangle's edges as combinations of the ways that u and v grow over it; the winding cancels out.
        const Vector3 alongU = (edge1 * step2.y - edge2 * step1.y) / determinant;
        const Vector3 alongV = (edge2 * step1.x - edge1 * step2.x) / determinant;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t corner = corners[k];
            const float angle =
                CornerAngle(positions[corner], positions[corners[(k + 1) % 3]], positions[corners[(k + 2) % 3]]);
            // Made a unit vector after the projection, so that a triangle counts by its angle and
            // not by its size or tilt.
            const Vector3 tangent = Vector3::ProjectOnPlane(alongU, normals[corner]).Normalized();
            if (!std::isfinite(angle) || tangent == Vector3::Zero()) {
                continue;
            }
            across[corner] += tangent * angle;
            upward[corner] += alongV.Normalized() * angle;
        }
    }
    std::vector<Vector4> tangents(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 normal = normals[i];
        Vector3 tangent = Vector3::ProjectOnPlane(across[i], normal).Normalized();
        // The sum is zero where no triangle counted or where their directions cancel; one
        // component that is not finite spoils the whole sum tested here.
        if (tangent == Vector3::Zero() || !std::isfinite(tangent.x + tangent.y + tangent.z)) {
            tangent = AcrossNormal(normal);
        }
        const float side = Vector3::Dot(Vector3::Cross(normal, tangent), upward[i]) < 0 ? -1.0f : 1.0f;
        tangents[i] = Vector4(tangent.x, tangent.y, tangent.z, side);
    }
    return tangents;
}

}  // namespace Engine
