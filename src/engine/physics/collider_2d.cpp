/*
 * Turns the 2D shapes into 3D volumes, so that point tests, bounds and casts can use the same
 * volume code as 3D colliders. A box or circle is centred on its offset, carried into the world
 * with the object's z dropped, and takes on the object's scale without its sign.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/transform.h"

namespace Engine {

QARN_CLASS(Collider2D, ColliderBase) {
    QARN_STORED(offset);
    QARN_MEANS(offset,
               "Where the middle of the shape is, from the object's origin in the object's own axes and scale.");
}

// The point is a sphere of radius 0, so a gap of 0 or less means inside or on the edge. A disabled
// collider overlaps nothing.
bool Collider2D::OverlapPoint(Vector2 point) {
    return IsActiveAndEnabled() && MeasureGap(Volume::Sphere(Vector3(point), 0), WorldVolume()).distance <= 0;
}

Bounds Collider2D::WorldBounds() {
    Bounds deep = ColliderBase::WorldBounds();
    return {deep.center.WithZ(GetTransform()->Position().z), deep.Size().WithZ(0)};
}

Ref<RigidbodyBase> Collider2D::AttachedBody() {
    return GetComponentInParent<Rigidbody2D>();
}

PhysicsSpace& Collider2D::HomeSpace() {
    return PhysicsSpace::Of2D();
}

Vector2 Collider2D::WorldCenter() {
    return GetTransform()->TransformPoint(Vector3(offset)).XY();
}

Vector2 Collider2D::WorldScale() {
    return Vector3::Abs(GetTransform()->WorldScale()).XY();
}

QARN_CLASS(BoxCollider2D, Collider2D) {
    QARN_STORED(size);
    QARN_MEANS(size, "The rectangle's width and height, in the object's own axes and scale.");
}

Volume BoxCollider2D::WorldVolume() {
    // A negative size works like a positive one: size (2, -4) at scale (3, 1) gives half extents 3
    // and 2.
    Vector3 halfExtents(Vector2::Scale(size, WorldScale()) / 2, Volume::kFlatDepth);
    return {Vector3(WorldCenter()), FromRollRadians(RollRadians(GetTransform()->Rotation())),
            Vector3::Abs(halfExtents)};
}

QARN_CLASS(CircleCollider2D, Collider2D) {
    QARN_STORED(radius);
    QARN_MEANS(radius, "The circle's radius, scaled by the larger of the object's x and y scales.");
}

Volume CircleCollider2D::WorldVolume() {
    Vector2 scale = WorldScale();
    return Volume::Sphere(Vector3(WorldCenter()), Math::Abs(radius) * Math::Max(scale.x, scale.y));
}

}  // namespace Engine
