/*
 * Turns each collider's own measures and its object's transform into the world volume that sweeps
 * and gap tests work on. The shapes differ only in how they apply the scale; Place then adds the
 * position and rotation, and Raycast tests whatever volume the shape gives.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Engine {

QARN_CLASS(Collider, ColliderBase) {
    QARN_STORED(center);
    QARN_MEANS(center,
               "Where the middle of the shape is, from the object's origin in the object's own axes and scale.");
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // A sphere of radius 0 sweeps as a ray.
    auto hit = Sweep(Volume::Sphere(ray.origin, 0), ray.direction, maxDistance, WorldVolume(), StartInside::Miss);
    if (!hit || !IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return RaycastHit{this, GetTransform(), hit->point, hit->normal, hit->distance};
}

Ref<RigidbodyBase> Collider::AttachedBody() {
    return GetComponentInParent<Rigidbody>();
}

PhysicsSpace& Collider::HomeSpace() {
    return PhysicsSpace::Of3D();
}

Vector3 Collider::WorldScale() {
    return Vector3::Abs(GetTransform()->WorldScale());
}

Volume Collider::Place(Vector3 halfExtents, float radius) {
    Ref<Transform> transform = GetTransform();
    // Sizes lose their sign here, so that a negative one still makes a proper volume.
    return {transform->TransformPoint(center), transform->Rotation(), Vector3::Abs(halfExtents), Math::Abs(radius)};
}

Volume Collider::PlaceCapsule(float radius, float height) {
    Vector3 scale = WorldScale();
    radius *= Math::Max(scale.x, scale.z);
    // Only the straight part between the round ends counts as half extent: at scale 1, height 2
    // and radius 0.5 give 0.5. A height below the diameter gives 0, which leaves a ball.
    return Place({0, Math::Max(height * scale.y / 2 - radius, 0.0f), 0}, radius);
}

QARN_CLASS(BoxCollider, Collider) {
    QARN_STORED(size);
    QARN_MEANS(size, "The box's width, height and depth, in the object's own axes and scale.");
}

Volume BoxCollider::WorldVolume() {
    return Place(Vector3::Scale(size, WorldScale()) / 2, 0);
}

QARN_CLASS(SphereCollider, Collider) {
    QARN_STORED(radius);
    QARN_MEANS(radius, "The ball's radius, scaled by the largest of the object's scales.");
}

Volume SphereCollider::WorldVolume() {
    Vector3 scale = WorldScale();
    // A ball stays round under uneven scale: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    return Place({}, radius * std::max({scale.x, scale.y, scale.z}));
}

QARN_CLASS(CapsuleCollider, Collider) {
    QARN_STORED(radius, height);
    QARN_MEANS(radius, "The radius of the upright capsule, scaled by the larger of the object's x and z scales.");
    QARN_MEANS(height, "The capsule's whole height along the object's up axis, its round ends included.");
}

Volume CapsuleCollider::WorldVolume() {
    return PlaceCapsule(radius, height);
}

}  // namespace Engine
