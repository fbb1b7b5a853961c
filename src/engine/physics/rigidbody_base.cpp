/*
 * Keeps what the 3D and 2D bodies have in common: they join their physics space while enabled,
 * find the solid parts that make them up, and gather impulses. A linear impulse changes the
 * velocity at once, while an angular one piles up in angularImpulse. An impulse at a point is
 * split into both, around the centre that WorldCenterOfMass works out from the parts.
 */
#include "engine/physics/rigidbody_base.h"

#include "engine/physics/collider_base.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/transform.h"

namespace Engine {

QARN_CLASS(RigidbodyBase, Component) {
    QARN_STORED(mass, drag, angularDrag, isKinematic, freezeRotation);
    QARN_MEANS(mass,
               "How heavy the body is in collisions with other bodies; an impulse changes its speed by the impulse "
               "divided by this. Held between 0.0001 and a billion.");
    QARN_MEANS(drag,
               "Slows the body each physics step: its speed is divided by 1 + this times the step's length; 0 "
               "never slows it.");
    QARN_MEANS(angularDrag, "Slows the body's turning each physics step as `drag` slows its movement.");
    QARN_MEANS(
        isKinematic,
        "The physics never moves the body: gravity, impulses and collisions leave it be, and its solid colliders "
        "stand in the way of the bodies that do move.");
    QARN_MEANS(freezeRotation, "Collisions and impulses never turn the body; it moves but keeps its rotation.");
}

void RigidbodyBase::OnEnabled() {
    HomeSpace().AddBody(this);
}
void RigidbodyBase::OnDisabled() {
    HomeSpace().RemoveBody(this);
}

float RigidbodyBase::SafeMass() const {
    return Math::Min(Math::Max(mass, 1e-4f), 1e9f);
}

List<Ref<ColliderBase>> RigidbodyBase::Colliders() {
    // The search also reaches colliders below this object that are attached to another body; those
    // are not parts of this one.
    return GetComponentsInChildren<ColliderBase>().Filter([this](const Ref<ColliderBase>& collider) {
        return collider->IsActiveAndEnabled() && collider->AttachedBody() == this;
    });
}

std::vector<Volume> RigidbodyBase::SolidParts() {
    std::vector<Volume> parts;
    for (auto collider : Colliders()) {
        // One centre that is not finite would spoil the mean in WorldCenterOfMass.
        if (Volume part = collider->WorldVolume(); !collider->isTrigger && part.IsFinite()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// The plain mean of the parts' centres, whatever their sizes: parts at x = 0 and x = 4 balance at
// x = 2. Without solid parts the transform's position stands in, which also avoids dividing by
// zero.
Vector3 RigidbodyBase::WorldCenterOfMass() {
    const std::vector<Volume> parts = SolidParts();
    Vector3 sum;
    for (const Volume& part : parts) {
        sum += part.center;
    }
    return parts.empty() ? GetTransform()->Position() : sum / static_cast<float>(parts.size());
}

void RigidbodyBase::AddImpulse(Vector3 impulse) {
    if (!isKinematic) {
        velocity += impulse / SafeMass();
    }
}

void RigidbodyBase::AddAngularImpulse(Vector3 impulse) {
    angularImpulse += impulse;
}

void RigidbodyBase::AddImpulseAt(Vector3 impulse, Vector3 position) {
    AddImpulse(impulse);
    // The arm runs from the centre of mass: an impulse of 2 along y, applied 1 along x from the
    // centre, turns the body by 2 about z.
    AddAngularImpulse(Vector3::Cross(position - WorldCenterOfMass(), impulse));
}

}  // namespace Engine
