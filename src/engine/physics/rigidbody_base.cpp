#include "engine/physics/rigidbody_base.h"

#include "engine/physics/collider_base.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/transform.h"

namespace Engine {

QARN_CLASS(RigidbodyBase, Component) {
    QARN_STORED(mass, drag, angularDrag, isKinematic, freezeRotation);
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
    return GetComponentsInChildren<ColliderBase>().Filter([this](const Ref<ColliderBase>& collider) {
        return collider->IsActiveAndEnabled() && collider->AttachedBody() == this;
    });
}

std::vector<Volume> RigidbodyBase::SolidParts() {
    std::vector<Volume> parts;
    for (auto collider : Colliders()) {
        if (Volume part = collider->WorldVolume(); !collider->isTrigger && part.IsFinite()) {
            parts.push_back(part);
        }
    }
    return parts;
}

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
    AddAngularImpulse(Vector3::Cross(position - WorldCenterOfMass(), impulse));
}

}  // namespace Engine
