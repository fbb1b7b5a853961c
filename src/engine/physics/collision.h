#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/fwd.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    /// Of the collider's object.
    Ref<Transform> transform;
    Vector3 point;
    Vector3 normal;
    /// How far the cast travelled.
    float distance = 0;

    QARN_TRACED(collider, transform);
};

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Transform> transform;
    Vector2 point;
    Vector2 normal;
    float distance = 0;

    QARN_TRACED(collider, transform);
};

struct ContactPoint {
    Vector3 point;
    /// Points away from the other collider.
    Vector3 normal;
};

/// The other side of a contact between two solid colliders.
struct Collision {
    Ref<Collider> collider;
    Ref<WorldObject> worldObject;
    Ref<Transform> transform;
    /// Empty when the contact ends.
    List<ContactPoint> contacts;

    QARN_TRACED(collider, worldObject, transform);
};

struct Collision2D {
    Ref<Collider2D> collider;
    Ref<WorldObject> worldObject;
    Ref<Transform> transform;
    /// In the plane z = 0; empty when the contact ends.
    List<ContactPoint> contacts;

    QARN_TRACED(collider, worldObject, transform);
};

}  // namespace Engine
