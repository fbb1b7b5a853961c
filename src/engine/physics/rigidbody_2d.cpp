/*
 * Turns forces and torques on a 2D body into impulses for its base class by multiplying them by
 * the fixed step's length, so a force of 50 over a step of 0.02 gives an impulse of 1; a torque
 * acts about z alone.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_space.h"
#include "engine/scene/time.h"

namespace Engine {

QARN_CLASS(Rigidbody2D, RigidbodyBase) {
    QARN_STORED(gravityScale);
    QARN_MEANS(gravityScale, "How strongly gravity pulls the body: 1 fully, 0 not at all, below 0 upwards.");
}

PhysicsSpace& Rigidbody2D::HomeSpace() {
    return PhysicsSpace::Of2D();
}

void Rigidbody2D::AddForce(Vector2 force) {
    AddImpulse(Vector3(force) * Time::FixedDelta());
}

void Rigidbody2D::AddTorque(float torque) {
    AddAngularImpulse({0, 0, torque * Time::FixedDelta()});
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position) {
    AddImpulseAt(Vector3(force) * Time::FixedDelta(), Vector3(position));
}

}  // namespace Engine
