/*
 * Turns the forces, torques and blasts given to a 3D body into impulses for its base class. The
 * force mode settles whether the step's length counts and whether the mass does. Linear pushes go
 * through ToImpulse, which decides both before AddImpulse divides by the mass.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_space.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
}

/// A force acts for the length of a step, an impulse all at once.
float DurationOf(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? 1 : Time::FixedDelta();
}

}  // namespace

QARN_CLASS(Rigidbody, RigidbodyBase) {
    QARN_STORED(useGravity);
    QARN_MEANS(useGravity, "Gravity pulls the body down; off, it floats until something pushes it.");
}

PhysicsSpace& Rigidbody::HomeSpace() {
    return PhysicsSpace::Of3D();
}

// AddImpulse divides by the same SafeMass, so multiplying by it here cancels the mass out: a
// VelocityChange of 3 on a mass of 4 becomes an impulse of 12 and adds 3 to the speed.
Vector3 Rigidbody::ToImpulse(Vector3 force, ForceMode mode) const {
    return force * DurationOf(mode) * (IgnoresMass(mode) ? SafeMass() : 1);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    AddImpulse(ToImpulse(force, mode));
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(GetTransform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (IgnoresMass(mode)) {
        angularVelocity += torque * DurationOf(mode);
    } else {
        AddAngularImpulse(torque * DurationOf(mode));
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddImpulseAt(ToImpulse(force, mode), position);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
    Vector3 away = WorldCenterOfMass() - position;
    // The fading goes by the true distance, so 4 of a radius of 10 leaves 0.6 of the force;
    // upwardsModifier bends only the direction.
    float strength = radius > 0 ? Math::Clamp01(1 - away.Length() / radius) : 1;
    Vector3 direction = (away + Vector3::Up() * upwardsModifier).Normalized();
    AddForce((direction == Vector3::Zero() ? Vector3::Up() : direction) * (force * strength), mode);
}

}  // namespace Engine
