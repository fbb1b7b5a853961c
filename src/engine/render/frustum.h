#pragma once

namespace Engine {

/// The six planes around what a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// Errs on the side of true for a box just outside an edge.
    bool Intersects(const Bounds& box) const;

private:
    /// Their normals point inward.
    std::array<Plane, 6> sides;
};

}  // namespace Engine
