/*
 * Takes the six planes from sums and differences of the matrix's rows, and tests boxes against
 * them.
 */
#include "engine/render/frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& worldToClip) {
    for (int axis = 0; axis < 3; ++axis) {
        sides[2 * axis] = Plane(worldToClip.Row(3) + worldToClip.Row(axis));
        sides[2 * axis + 1] = Plane(worldToClip.Row(3) - worldToClip.Row(axis));
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::ranges::all_of(sides, [&](const Plane& side) {
        // A box fails only when it lies wholly behind one plane.
        return side.SignedDistance(box.center) >= -Vector3::Dot(box.extents, Vector3::Abs(side.normal));
    });
}

}  // namespace Engine
