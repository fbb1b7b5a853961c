#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics/collision.h"

namespace Engine {

class Collider : public ColliderBase {
    QARN_DECLARE(Collider);

public:
    Vector3 center;

    /// Casts against this collider alone, whatever its layer. Misses from inside, and while it is disabled.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity);

    Ref<RigidbodyBase> AttachedBody() override;

protected:
    PhysicsSpace& HomeSpace() override;
    Volume Place(Vector3 halfExtents, float radius);
    Volume PlaceCapsule(float radius, float height);
    Vector3 WorldScale();
};

class BoxCollider : public Collider {
    QARN_DECLARE(BoxCollider);

public:
    Vector3 size = Vector3::One();

    Volume WorldVolume() override;
    std::array<Vector3, 2> Measures() override { return {{center, size}}; }
};

class SphereCollider : public Collider {
    QARN_DECLARE(SphereCollider);

public:
    float radius = 0.5f;

    Volume WorldVolume() override;
    std::array<Vector3, 2> Measures() override { return {{center, {radius, 0, 0}}}; }
};

/// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
    QARN_DECLARE(CapsuleCollider);

public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    Volume WorldVolume() override;
    std::array<Vector3, 2> Measures() override { return {{center, {radius, height, 0}}}; }
};

}  // namespace Engine
