#pragma once

#include "engine/physics/rigidbody_base.h"

namespace Engine {

/// A body that moves in the xy plane and turns about z. Its forces last for one physics step.
class Rigidbody2D : public RigidbodyBase {
    QARN_DECLARE(Rigidbody2D);

public:
    float gravityScale = 1;

    Vector2 Velocity() const { return velocity.XY(); }
    void SetVelocity(Vector2 value) { velocity = Vector3(value); }

    void AddForce(Vector2 force);
    /// A positive torque turns +x towards +y.
    void AddTorque(float torque);
    void AddForceAtPosition(Vector2 force, Vector2 position);

protected:
    PhysicsSpace& HomeSpace() override;
    float GravityFactor() override { return gravityScale; }
};

}  // namespace Engine
