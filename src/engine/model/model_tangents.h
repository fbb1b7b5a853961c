#pragma once

namespace Engine {

/// Tangents for a mesh whose file brings none, each in the plane of its vertex's normal and pointing the way that the
/// texture coordinates `uvs` grow across, with w saying on which side of it they grow upward, as `ModelPrimitive`
/// keeps them. Each triangle adds its own to its corners, weighted by the angle at each corner; a vertex that no
/// triangle gives a direction gets one at right angles to its normal. The corners run clockwise.
std::vector<Vector4> MakeTangents(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals,
                                  const std::vector<Vector2>& uvs, const std::vector<std::uint32_t>& indices);

}  // namespace Engine
