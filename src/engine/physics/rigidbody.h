#pragma once

#include "engine/physics/force_mode.h"
#include "engine/physics/rigidbody_base.h"

namespace Engine {

class Rigidbody : public RigidbodyBase {
    QARN_DECLARE(Rigidbody);

public:
    bool useGravity = true;

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = value; }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// The force is given along the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`, fading to nothing at `radius` (0 reaches everywhere at full strength).
    /// `upwardsModifier` lowers the point from which the push seems to come.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

protected:
    PhysicsSpace& HomeSpace() override;
    float GravityFactor() override { return useGravity ? 1 : 0; }

private:
    Vector3 ToImpulse(Vector3 force, ForceMode mode) const;
};

}  // namespace Engine
