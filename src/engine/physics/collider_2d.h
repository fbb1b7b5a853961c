#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics/collision.h"

namespace Engine {

/// A shape in the xy plane. It follows its object's x, y and roll.
class Collider2D : public ColliderBase {
    QARN_DECLARE(Collider2D);

public:
    Vector2 offset;

    bool OverlapPoint(Vector2 point);

    /// Flat, at the object's z.
    Bounds WorldBounds() override;
    Ref<RigidbodyBase> AttachedBody() override;

protected:
    PhysicsSpace& HomeSpace() override;
    Vector2 WorldCenter();
    Vector2 WorldScale();
};

class BoxCollider2D : public Collider2D {
    QARN_DECLARE(BoxCollider2D);

public:
    Vector2 size = Vector2::One();

    Volume WorldVolume() override;
    std::array<Vector3, 2> Measures() override { return {{Vector3(offset), Vector3(size)}}; }
};

class CircleCollider2D : public Collider2D {
    QARN_DECLARE(CircleCollider2D);

public:
    float radius = 0.5f;

    Volume WorldVolume() override;
    std::array<Vector3, 2> Measures() override { return {{Vector3(offset), {radius, 0, 0}}}; }
};

}  // namespace Engine
