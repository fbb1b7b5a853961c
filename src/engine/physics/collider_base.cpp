/*
 * Answers closest-point queries from the volume that a derived shape supplies, and keeps the
 * collider listed in its space while it is enabled.
 */
#include "engine/physics/collider_base.h"

#include "engine/physics/physics_space.h"

namespace Engine {

QARN_CLASS(ColliderBase, Component) {
    QARN_STORED(isTrigger);
    QARN_MEANS(
        isTrigger,
        "Nothing is stopped by the shape: what moves into, stays in and leaves it is reported as a trigger, which "
        "starts trigger interactions; off, the shape is solid and touches are reported as collisions.");
}

Bounds ColliderBase::WorldBounds() {
    return WorldVolume().WorldBounds();
}

// A sphere of radius 0 stands for the point, so the gap's distance is the point's own distance to
// the shape.
Vector3 ColliderBase::ClosestPoint(Vector3 point) {
    Gap gap = MeasureGap(Volume::Sphere(point, 0), WorldVolume());
    return gap.distance <= 0 ? point : gap.point;
}

Vector3 ColliderBase::ClosestPointOnBounds(Vector3 point) {
    return WorldBounds().ClosestPoint(point);
}

void ColliderBase::OnEnabled() {
    HomeSpace().AddCollider(this);
}
void ColliderBase::OnDisabled() {
    HomeSpace().RemoveCollider(this);
}

}  // namespace Engine
