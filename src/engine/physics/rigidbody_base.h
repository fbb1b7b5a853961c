#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// What 3D and 2D rigid bodies share. The solid colliders on the object and below it make up the body.
class RigidbodyBase : public Component {
    QARN_DECLARE(RigidbodyBase);

public:
    float mass = 1;
    /// The share of the velocity that is lost in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    /// A kinematic body moves only through its transform and ignores forces.
    bool isKinematic = false;
    bool freezeRotation = false;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual PhysicsSpace& HomeSpace() = 0;
    virtual float GravityFactor() = 0;

    float SafeMass() const;
    Vector3 WorldCenterOfMass();
    void AddImpulse(Vector3 impulse);
    void AddAngularImpulse(Vector3 impulse);
    void AddImpulseAt(Vector3 impulse, Vector3 position);

    Vector3 velocity;
    /// In radians per second.
    Vector3 angularVelocity;

private:
    friend class PhysicsSpace;

    List<Ref<ColliderBase>> Colliders();
    std::vector<Volume> SolidParts();

    /// Waits for the next step, in which the inertia is known.
    Vector3 angularImpulse;
    /// Where it stands among its space's bodies, while it is enabled.
    int spacePlace = -1;
};

}  // namespace Engine
