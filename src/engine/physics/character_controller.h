#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// An upright capsule that goes only where it is told, sliding along solid colliders and climbing low steps.
class CharacterController : public Collider {
    QARN_DECLARE(CharacterController);

public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    /// The steepest ground that it walks up, in degrees.
    float slopeLimit = 45;
    /// The highest step that it climbs.
    float stepOffset = 0.3f;

    /// Moves the object as far as it gets; gravity is the caller's to add. Does nothing while disabled.
    void Move(Vector3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }
    /// The last move that was made, divided by its frame's time step.
    Vector3 Velocity() const { return velocity; }

    Volume WorldVolume() override;
    std::array<Vector3, 2> Measures() override { return {{center, {radius, height, 0}}}; }

private:
    bool grounded = false;
    Vector3 velocity;
};

}  // namespace Engine
